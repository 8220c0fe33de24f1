/*
 * Runs the whole program on a folder for class CM1 through its menu items, and checks the results
 * items. Program writes the folder's files and then starts the app, so the app reads them at
 * start; unlock triggers the password item, types the default password and presses OK.
 * initTestCase points settings at a temporary folder before any Program exists. Each teacher item
 * does nothing while locked and locks again after one use; the tests check windows, printed steps,
 * file bytes and the session after each item.
 */
#include "FakeServices.h"
#include "ResultFixtures.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "results/ClassResultsWindow.h"
#include "results/PupilResultsWindow.h"
#include "results/ResultsController.h"
#include "roster/PupilDialog.h"
#include "roster/RosterController.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Fonts.h"
#include "wordlists/PasswordDialog.h"
#include "wordlists/PasswordStore.h"
#include "wordlists/TeacherController.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The whole program on class CM1 (Paul and Léa), Léa restored from DEFAUT.txt.
struct Program
{
    // Members are built in declaration order, so the folder, fakes and app exist before this body
    // writes the files and starts the app.
    Program()
    {
        fixtures::writeCm1(folder);
        folder.writeLines(u"DEFAUT.txt"_s, {u"CM1"_s, u"Léa"_s});
        app.start();
    }
    StartPage &page() { return app.startPage(); }
    Session &session() { return app.session(); }
    // Finds the start page's menu action by its object name and triggers it.
    void trigger(const QString &item) { menuItem(page(), item)->trigger(); }
    // The teacher types the password in frmMotDePasse and presses OK.
    void unlock()
    {
        trigger(u"mnuMotDePasse"_s);
        PasswordDialog *dialog = app.teacher().passwordDialog();
        QVERIFY(dialog);
        // Key clicks type the password as a user would, into the dialog's password box.
        QTest::keyClicks(dialog->passwordBox(), PasswordStore::defaultPassword());
        dialog->findChild<QPushButton *>(u"cmdOK"_s)->click();
        // The start page is enabled again once the password is accepted.
        QVERIFY(page().isEnabled());
    }

    TestFolder folder;
    FakeServices fakes;
    // Declared last, so it is destroyed before the fakes and folder it uses.
    ScribolineApp app{fakes.services()};
};

} // namespace

class TestResultsMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        fonts::installSubstitutions();
        // The password comes from settings: never the teacher's real ones.
        QVERIFY(m_settings.isValid());
        // Both native and INI user settings go to the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    }

    void pupilReadsOwnResults();
    void teacherItemsNeedThePassword_data();
    void teacherItemsNeedThePassword();
    void classResults();
    void pupilPrintTakesThePupilDialogsPupil();
    void levelPrint();
    void pupilDeletion();
    void classDeletion();

private:
    // Lives as long as the test object, so the settings path stays valid through every test.
    QTemporaryDir m_settings;
};

void TestResultsMenus::pupilReadsOwnResults()
{
    Program p;
    // Reading one's own results needs no password.
    QVERIFY(menuItem(p.page(), u"mnuLectRésultElève"_s)->isEnabled());
    p.trigger(u"mnuLectRésultElève"_s);
    PupilResultsWindow *window = p.app.results().pupilResultsWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), u"Résultats de Léa     CM1"_s);
    QCOMPARE(window->findChild<QPlainTextEdit *>(u"txtRésultats"_s)->toPlainText().count(u'\n'), 3);
    // The start page stays disabled while the results window is open.
    QVERIFY(!p.page().isEnabled());
    window->findChild<QPushButton *>(u"cmdFermer"_s)->click();
    // Running the deferred deletes lets the closed window go, so the controller no longer holds
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p.app.results().pupilResultsWindow());
    QVERIFY(p.page().isEnabled());
}

void TestResultsMenus::teacherItemsNeedThePassword_data()
{
    QTest::addColumn<QString>("item");
    // The five results items that need the teacher's password.
    for (const char *item : {"mnuLectRésultElèves", "mnuImpRésultElèveChoisi", "mnuImpRésultatsElèves",
                             "mnuSupRésultElevChoisi", "mnuSuppRésultatsElèves"})
        QTest::newRow(item) << QString::fromUtf8(item);
}

void TestResultsMenus::teacherItemsNeedThePassword()
{
    QFETCH(QString, item);
    Program p;
    // Kept to show that a locked deletion item writes nothing.
    const QByteArray before = p.folder.read(u"ELEVESCM1.txt"_s);
    p.trigger(item);
    QVERIFY(p.fakes.boxes.shown.isEmpty());
    QVERIFY(!p.app.results().classResultsWindow());
    QVERIFY(p.fakes.printer.steps.isEmpty());
    QCOMPARE(p.folder.read(u"ELEVESCM1.txt"_s), before);

    // Unlocked, the item runs once; then the password is needed again.
    p.fakes.boxes.inputAnswers << u"4"_s;
    p.unlock();
    p.trigger(item);
    // The item either showed a box or opened the class window.
    QVERIFY(!p.fakes.boxes.shown.isEmpty() || p.app.results().classResultsWindow());
    // After one use the item is disabled until the next unlock.
    QVERIFY(!menuItem(p.page(), item)->isEnabled());
}

void TestResultsMenus::classResults()
{
    Program p;
    p.unlock();
    p.trigger(u"mnuLectRésultElèves"_s);
    ClassResultsWindow *window = p.app.results().classResultsWindow();
    QVERIFY(window && window->isVisible());
    window->findChild<QLineEdit *>(u"txtNiveau"_s)->setText(u"10"_s);
    window->findChild<QPushButton *>(u"cmdAfficher"_s)->click();
    QCOMPARE(window->findChild<QListWidget *>(u"lstRésultElèves"_s)->count(), 6);
    window->close();
    QVERIFY(p.page().isEnabled());
    // Closing the class window enables the page and locks the item again.
    QVERIFY(!menuItem(p.page(), u"mnuLectRésultElèves"_s)->isEnabled());
}

void TestResultsMenus::pupilPrintTakesThePupilDialogsPupil()
{
    Program p;
    p.unlock();
    // Léa was only restored: nothing to print yet.
    p.trigger(u"mnuImpRésultElèveChoisi"_s);
    QVERIFY(p.fakes.printer.steps.isEmpty());

    // Choosing Paul in the pupil dialog makes him the current pupil.
    p.trigger(u"mnuEntChoixElève"_s);
    p.app.roster().pupilDialog()->combo()->setText(u"Paul"_s);
    p.app.roster().pupilDialog()->onOk();
    // The print item locked again after its first use, so the password is needed again.
    p.unlock();
    p.trigger(u"mnuImpRésultElèveChoisi"_s);
    QVERIFY(p.fakes.printer.steps.contains(u"text Résultats de Paul|"_s));
    QCOMPARE(p.fakes.printer.steps.last(), u"end"_s);
}

void TestResultsMenus::levelPrint()
{
    Program p;
    p.unlock();
    // "abc" is not accepted as a level, so the level is asked again and "1" is used.
    p.fakes.boxes.inputAnswers << u"abc"_s << u"1"_s;
    p.trigger(u"mnuImpRésultatsElèves"_s);
    QVERIFY(p.fakes.printer.steps.contains(u"text Ecrire une syllabe de 2 lettres|"_s));
    // Two dated lines of level 1 across both pupils of the class.
    QCOMPARE(p.fakes.printer.steps.filter(u"/2007|"_s).size(), 2);
}

void TestResultsMenus::pupilDeletion()
{
    Program p;
    p.unlock();
    p.trigger(u"mnuSupRésultElevChoisi"_s);
    QVERIFY(!p.folder.exists(u"Léa.txt"_s));
    // The deleted pupil's name leaves the class list as well.
    QCOMPARE(p.folder.read(u"ELEVESCM1.txt"_s), QByteArray("Paul\r\n"));
    QCOMPARE(p.session().currentPupil(), QString());
    QCOMPARE(p.session().currentClass(), u"CM1"_s);
    // The pupil is cleared but the class stays, and the level buttons are disabled.
    QVERIFY(!p.page().levelButton(1)->isEnabled());
}

void TestResultsMenus::classDeletion()
{
    Program p;
    p.unlock();
    p.trigger(u"mnuSuppRésultatsElèves"_s);
    QVERIFY(!p.folder.exists(u"Léa.txt"_s));
    QVERIFY(!p.folder.exists(u"Paul.txt"_s));
    QVERIFY(!p.folder.exists(u"ELEVESCM1.txt"_s));
    // The class leaves CLASSES.txt, and the current class is cleared.
    QCOMPARE(p.folder.read(u"CLASSES.txt"_s), QByteArray("CE2\r\n"));
    QCOMPARE(p.session().currentClass(), QString());
    QVERIFY(!p.page().levelButton(1)->isEnabled());
}

QTEST_MAIN(TestResultsMenus)
#include "tst_resultsmenus.moc"

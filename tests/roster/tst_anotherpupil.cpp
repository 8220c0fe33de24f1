#include "ExerciseFixture.h"
#include "RosterFixture.h"
#include "Windows.h"
#include "app/StartPage.h"
#include "core/ResultLine.h"
#include "core/Session.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseControls.h"
#include "exercise/ExerciseWindow.h"
#include "roster/PupilDialog.h"
#include "roster/RosterController.h"
#include "roster/SimpleComboBox.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// From an empty folder to two pupils sharing one exercise window: the new
// user creates a class and a pupil, plays a series, and "Autre élève" hands
// the same window to the next pupil, whose series lands in his own file.
class TestAnotherPupil : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void newUserThenAnotherPupil();
};

void TestAnotherPupil::newUserThenAnotherPupil()
{
    RosterFixture f;
    fixture::writeWordList(f.folder, 4);
    StartPage &page = f.app.startPage();
    QVERIFY(!page.levelButton(4)->isEnabled());

    // A new user on an empty folder.
    f.openClassDialog();
    f.run(NameKind::Class, {u"type:CM1"_s, u"ajouter"_s, u"click:CM1"_s, u"ok"_s});
    menuItem(page, u"mnuEntChoixElève"_s)->trigger();
    f.run(NameKind::Pupil, {u"type:Léa"_s, u"ajouter"_s, u"click:Léa"_s, u"ok"_s});
    QCOMPARE(f.folder.read(u"CLASSES.txt"_s), QByteArray("CM1\r\n"));
    QCOMPARE(f.folder.read(u"ELEVESCM1.txt"_s), QByteArray("L\xe9"
                                                           "a\r\n"));
    QCOMPARE(f.app.session().currentPupil(), u"Léa"_s);
    QVERIFY(page.levelButton(4)->isEnabled());
    QVERIFY(!menuItem(page, u"mnuLectRésultElève"_s)->isEnabled());

    page.levelButton(4)->click();
    ExerciseWindow *w = f.app.exercises().window(4);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->pupilName(), u"Léa"_s);
    fixture::playSeries(w, fixture::answers(10, 0, 0));
    const QDate today = f.fakes.clock.today();
    QCOMPARE(f.folder.read(u"Léa.txt"_s), TestFolder::crlf({resultline::format(4, 100, today)}));
    QVERIFY(w->controls().bravoTimer->isActive()); // Bravo shown
    w->onBravoTimerTick();
    QCOMPARE(w->bravoTicks(), 1);

    // The list the next series draws from is the one in memory, not the file.
    const QStringList itemsLeft = w->items();
    f.folder.writeLines(u"Fichier4.txt"_s, QStringList(itemsLeft.size(), u"changé"_s));

    // "Autre élève": the dialog takes every window and the start page.
    QTest::mouseClick(w->controls().anotherPupilButton, Qt::LeftButton);
    QCOMPARE(w->controls().pupilNameLabel->text(), QString());
    QVERIFY(w->controls().bravoTimer->isActive());
    PupilDialog *dialog = f.app.roster().pupilDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), u"Entrée et choix des élèves     CM1"_s);
    QCOMPARE(dialog->combo()->items(), QStringList{u"Léa"_s});
    QVERIFY(!page.isEnabled());
    for (int level = 1; level <= 10; ++level)
        QVERIFY(!f.app.exercises().window(level)->isEnabled());
    QVERIFY(w->controls().restartButton->isVisibleTo(w));

    f.run(NameKind::Pupil, {u"type:Paul"_s, u"ajouter"_s, u"click:Paul"_s, u"ok"_s});
    QVERIFY(!f.app.roster().pupilDialog());
    QVERIFY(page.isEnabled());
    QVERIFY(w->isEnabled());
    QCOMPARE(w->pupilName(), u"Paul"_s);
    QCOMPARE(f.app.session().currentPupil(), u"Paul"_s);
    QCOMPARE(f.app.session().acceptedPupil(), u"Paul"_s);
    QCOMPARE(f.folder.read(u"ELEVESCM1.txt"_s), QByteArray("L\xe9"
                                                           "a\r\nPaul\r\n"));
    QVERIFY(!menuItem(page, u"mnuLectRésultElève"_s)->isEnabled()); // Paul has no results yet

    // "&Commencer" again: Bravo stopped, no frame on the first item, Fermer usable.
    QTest::mouseClick(w->controls().restartButton, Qt::LeftButton);
    QVERIFY(!w->controls().bravoTimer->isActive());
    QCOMPARE(w->bravoTicks(), 0);
    QVERIFY(w->controls().displayTimer->isActive());
    QVERIFY(!w->items().contains(u"changé"_s));
    QVERIFY(itemsLeft.contains(w->currentItem()));
    QVERIFY(!w->controls().itemFrame->isVisibleTo(w));
    QVERIFY(w->controls().closeButton->isEnabled());

    // Seven right (fast), three wrong: 70 points, for Paul only.
    for (Answer a : fixture::answers(7, 0, 3))
        fixture::playTrial(w, a);
    QCOMPARE(f.folder.read(u"Paul.txt"_s), TestFolder::crlf({resultline::format(4, 70, today)}));
    QCOMPARE(f.folder.read(u"Léa.txt"_s), TestFolder::crlf({resultline::format(4, 100, today)}));
    QVERIFY(menuItem(page, u"mnuLectRésultElève"_s)->isEnabled());
    QVERIFY(w->controls().finTimer->isActive()); // Fin shown
}

QTEST_MAIN(TestAnotherPupil)
#include "tst_anotherpupil.moc"

/*
 * Tests the pupil and class results windows: what each shows, that the start page is disabled
 * while one is open and usable again once it is gone, which menu items the class window locks, how
 * the level listing is built, the keyboard and tab order, and screenshots. Each test builds its
 * own TestFolder, FakeServices, Session and StartPage, and creates the window with the page as its
 * second argument. Closing ends in a deferred deletion, so closeWindow flushes those events and
 * the tests track the window with a QPointer. An empty fakes.boxes.shown means no message box came
 * up.
 */
#include "FakeServices.h"
#include "ResultFixtures.h"
#include "Snapshot.h"
#include "TestFolder.h"
#include "Windows.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "results/ClassResultsWindow.h"
#include "results/PupilResultsWindow.h"
#include "widgets/Fonts.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The seven teacher items the class results window locks (mnuChanger stays).
const QStringList kLocked{u"mnuImpRésultElèveChoisi"_s, u"mnuLectRésultElèves"_s,    u"mnuImpRésultatsElèves"_s,
                          u"mnuSupRésultElevChoisi"_s,  u"mnuSuppRésultatsElèves"_s, u"mnuEleveDefaut"_s,
                          u"mnuEnleverEleveDefaut"_s};

// The three ways a results window can be closed. It is a QFETCH column in closing(), which is why
// it is declared as a metatype below.
enum class Close {
    Button,
    Escape,
    WindowSystem
};

// Closes the window in the chosen way, then runs pending deferred deletions so that a window which
// deletes itself on close is already gone when this returns. Without that flush a QPointer to it
// would still be set.
void closeWindow(QWidget *window, Close how)
{
    switch (how) {
    case Close::Button:
        QTest::mouseClick(window->findChild<QPushButton *>(u"cmdFermer"_s), Qt::LeftButton);
        break;
    case Close::Escape:
        // The key goes to the window itself, not to any child, so the window must handle Escape
        // whatever has focus.
        QTest::keyClick(window, Qt::Key_Escape);
        break;
    case Close::WindowSystem:
        // What a window manager sends: a close event, not a button press.
        window->close();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The focus when the window opens, then after each Tab, until it comes back.
QStringList tabOrder(QWidget *window)
{
    QStringList order;
    // The loop is capped at ten steps so a focus chain that never returns to its first widget
    // cannot hang the test. It stops when focus is null, leaves the window, or comes back to the
    // first name. For the pupil window that gives cmdFermer, txtRésultats, and then the Tab back
    // to cmdFermer ends it.
    for (int i = 0; i < 10; ++i) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window || (!order.isEmpty() && focus->objectName() == order.first()))
            break;
        order << focus->objectName();
        // Tab is sent to the widget that has focus now, the way a real key press would reach it.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return order;
}

// Joins the item texts with newlines so that a failed QCOMPARE prints a readable listing. An empty
// list gives an empty string, which matches an empty expected QStringList joined the same way.
QString shownEntries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries.join(u'\n');
}

} // namespace

// Needed so that QTest::addColumn<Close> and QFETCH(Close, ...) can store the enum.
Q_DECLARE_METATYPE(Close)

class TestResultWindows : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every test function, so all windows and snapshots use the same font
    // substitutions.
    void initTestCase() { fonts::installSubstitutions(); }

    void pupilWindowShowsTheWholeFile();
    void pupilWindowWithoutFile();
    void closing_data();
    void closing();
    void classWindowLocksTeacherItems();
    void classListing_data();
    void classListing();
    void classWindowKeys();
    void snapshots();
};

// The current class is CE2 but the text shown is the pupil's lines, so here the class only reaches
// the title.
void TestResultWindows::pupilWindowShowsTheWholeFile()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CE2"_s);
    session.setCurrentPupil(u"Léa"_s);
    // The window is given the page and is not shown yet. Its construction alone is enough to
    // disable the page.
    auto *window = new PupilResultsWindow(session, &page, fakes.services());
    QCOMPARE(window->objectName(), u"frmLecRésElCh"_s);
    // The title is the pupil's name, five spaces, then the class.
    QCOMPARE(window->windowTitle(), u"Résultats de Léa     CE2"_s);
    QVERIFY(!page.isEnabled());
    // Every line, levels mixed, in the order the series were finished.
    auto *box = window->findChild<QPlainTextEdit *>(u"txtRésultats"_s);
    // Each line ends with a newline, including the last one, hence the extra '\n' after the join.
    QCOMPARE(box->toPlainText(), fixtures::leaLines().join(u'\n') + u'\n');
    // QFontInfo reports the font actually resolved, so this checks that the substituted font
    // really is fixed-pitch.
    QVERIFY(QFontInfo(box->font()).fixedPitch());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(tabOrder(window), (QStringList{u"cmdFermer"_s, u"txtRésultats"_s}));
    QVERIFY(fakes.boxes.shown.isEmpty());
    delete window;
}

// A pupil with no result file gets an empty text box and no error box: a missing file is not
// treated as a failure.
void TestResultWindows::pupilWindowWithoutFile()
{
    TestFolder folder;
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    session.setCurrentPupil(u"Zoé"_s);
    QPointer<PupilResultsWindow> window = new PupilResultsWindow(session, &page, fakes.services());
    QVERIFY(window->findChild<QPlainTextEdit *>(u"txtRésultats"_s)->toPlainText().isEmpty());
    QVERIFY(fakes.boxes.shown.isEmpty());
    // Deleting through the QPointer deletes the window, which also re-enables the page before the
    // locals go out of scope.
    delete window;
}

// Two windows times three ways of closing gives six rows.
void TestResultWindows::closing_data()
{
    QTest::addColumn<bool>("classWindow");
    QTest::addColumn<Close>("how");
    QTest::newRow("pupil, Fermer") << false << Close::Button;
    QTest::newRow("pupil, Escape") << false << Close::Escape;
    QTest::newRow("pupil, window system") << false << Close::WindowSystem;
    QTest::newRow("class, Fermer") << true << Close::Button;
    QTest::newRow("class, Escape") << true << Close::Escape;
    QTest::newRow("class, window system") << true << Close::WindowSystem;
}

void TestResultWindows::closing()
{
    QFETCH(bool, classWindow);
    QFETCH(Close, how);
    TestFolder folder;
    fixtures::writeCm1(folder);
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    session.setCurrentPupil(u"Léa"_s);
    // Puts the menus in their StartLoadFirst state first, so the check after closing shows that
    // re-enabling the page leaves mnuChanger as it was.
    session.applyMenuEvent(MenuEvent::StartLoadFirst);
    // The cast gives both branches of the conditional the same pointer type.
    QPointer<QWidget> window = classWindow
                                   ? static_cast<QWidget *>(new ClassResultsWindow(session, &page, fakes.services()))
                                   : new PupilResultsWindow(session, &page, fakes.services());
    window->show();
    QVERIFY(!page.isEnabled());
    closeWindow(window, how);
    // The window must have deleted itself, not just been hidden.
    QVERIFY(window.isNull());
    QVERIFY(page.isEnabled());
    // Enabling the page again must not unlock the word-list editors.
    QVERIFY(!menuItem(page, u"mnuChanger"_s)->isEnabled());
}

// DefaultRestored and then PasswordAccepted turn all seven items on first, so the checks that
// follow show the window's own effect. The lock holds even after the window is closed and the page
// is enabled again, while mnuChanger and mnuLectRésultElève stay usable throughout.
void TestResultWindows::classWindowLocksTeacherItems()
{
    TestFolder folder;
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    session.setCurrentPupil(u"Léa"_s);
    session.applyMenuEvent(MenuEvent::DefaultRestored);
    session.applyMenuEvent(MenuEvent::PasswordAccepted);
    for (const QString &item : kLocked)
        QVERIFY2(menuItem(page, item)->isEnabled(), qPrintable(item));

    QPointer<ClassResultsWindow> window = new ClassResultsWindow(session, &page, fakes.services());
    QVERIFY(!page.isEnabled());
    for (const QString &item : kLocked)
        QVERIFY2(!menuItem(page, item)->isEnabled(), qPrintable(item));
    QVERIFY(menuItem(page, u"mnuChanger"_s)->isEnabled());
    QVERIFY(menuItem(page, u"mnuLectRésultElève"_s)->isEnabled());

    closeWindow(window, Close::Button);
    QVERIFY(page.isEnabled());
    for (const QString &item : kLocked)
        QVERIFY2(!menuItem(page, item)->isEnabled(), qPrintable(item));
}

// The listing for a level is, for each pupil of the class, the name, that pupil's lines of that
// level, then one empty entry. The level text must match exactly: "04", " 4", a word or an empty
// field give names and blanks only. Presses add to the list. Effacer empties it.
void TestResultWindows::classListing_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("presses"); // level texts; "<Effacer>" presses Effacer
    QTest::addColumn<QStringList>("expected");

    using fixtures::linesOfLevel;
    const QStringList paul = fixtures::paulLines();
    const QStringList lea = fixtures::leaLines();
    auto listing = [&](int level) {
        return QStringList{u"Paul"_s} + linesOfLevel(paul, level) + QStringList{QString(), u"Léa"_s}
               + linesOfLevel(lea, level) + QStringList{QString()};
    };
    const QStringList namesOnly{u"Paul"_s, QString(), u"Léa"_s, QString()};

    QTest::newRow("level 4") << u"CM1"_s << QStringList{u"4"_s} << listing(4);
    // Level 1 must not pick up level-10 lines, so the level is not matched as a prefix.
    QTest::newRow("level 1, no level-10 line") << u"CM1"_s << QStringList{u"1"_s} << listing(1);
    QTest::newRow("level 10") << u"CM1"_s << QStringList{u"10"_s} << listing(10);
    QTest::newRow("04 matches nothing") << u"CM1"_s << QStringList{u"04"_s} << namesOnly;
    QTest::newRow("blank and 4 matches nothing") << u"CM1"_s << QStringList{u" 4"_s} << namesOnly;
    QTest::newRow("a word") << u"CM1"_s << QStringList{u"abc"_s} << namesOnly;
    QTest::newRow("empty level") << u"CM1"_s << QStringList{QString()} << namesOnly;
    // The list is not cleared between presses, so the same listing appears twice.
    QTest::newRow("two presses append twice") << u"CM1"_s << QStringList{u"4"_s, u"4"_s} << listing(4) + listing(4);
    // Effacer removes the level-4 listing, leaving only the level-10 one.
    QTest::newRow("Effacer between presses") << u"CM1"_s << QStringList{u"4"_s, u"<Effacer>"_s, u"10"_s} << listing(10);
    // A pupil with no result file still gets a name entry and a blank.
    QTest::newRow("pupil without result file") << u"CM2"_s << QStringList{u"4"_s} << QStringList{u"Zoé"_s, QString()};
    QTest::newRow("zero-byte pupil list") << u"CE2"_s << QStringList{u"4"_s} << QStringList();
    QTest::newRow("no pupil list file") << u"CE1"_s << QStringList{u"4"_s} << QStringList();
    QTest::newRow("no class") << QString() << QStringList{u"4"_s} << QStringList();
}

void TestResultWindows::classListing()
{
    QFETCH(QString, className);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, expected);
    TestFolder folder;
    fixtures::writeCm1(folder);
    // CE2 gets a zero-byte pupil list, CM2 a list with one pupil who has no result file, and CE1
    // no list at all.
    folder.write(u"ELEVESCE2.txt"_s, QByteArray(""));
    folder.writeLines(u"ELEVESCM2.txt"_s, {u"Zoé"_s});
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(className);
    // The window is never shown. QTest::mouseClick still presses the hidden buttons.
    ClassResultsWindow window(session, &page, fakes.services());
    auto *level = window.findChild<QLineEdit *>(u"txtNiveau"_s);
    for (const QString &press : presses) {
        // The "<Effacer>" marker presses Effacer and skips the level field.
        if (press == u"<Effacer>"_s) {
            QTest::mouseClick(window.findChild<QPushButton *>(u"cmdEffacer"_s), Qt::LeftButton);
            continue;
        }
        level->setText(press);
        QTest::mouseClick(window.findChild<QPushButton *>(u"cmdAfficher"_s), Qt::LeftButton);
    }
    QCOMPARE(shownEntries(window.findChild<QListWidget *>(u"lstRésultElèves"_s)), expected.join(u'\n'));
    QVERIFY(fakes.boxes.shown.isEmpty());
}

// Enter in the level field lists like Afficher. For CM1 at level 10 that is 6 entries: two names
// and two blanks, so the fixtures hold two level-10 lines in all. Effacer empties the list but
// keeps the typed level, and Escape in the field closes the window, which then deletes itself.
void TestResultWindows::classWindowKeys()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    QPointer<ClassResultsWindow> window = new ClassResultsWindow(session, &page, fakes.services());
    auto *level = window->findChild<QLineEdit *>(u"txtNiveau"_s);
    auto *list = window->findChild<QListWidget *>(u"lstRésultElèves"_s);
    QCOMPARE(window->findChild<QPushButton *>(u"cmdEffacer"_s)->toolTip(),
             u"Cliquez ici pour effacer la liste des résultats."_s);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(tabOrder(window),
             (QStringList{u"txtNiveau"_s, u"cmdFermer"_s, u"cmdAfficher"_s, u"cmdEffacer"_s, u"lstRésultElèves"_s}));

    // The teacher types the level and presses Enter to list.
    level->setFocus();
    QTest::keyClicks(level, u"10"_s);
    QTest::keyClick(level, Qt::Key_Return);
    QCOMPARE(list->count(), 6);
    QCOMPARE(level->text(), u"10"_s);
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdEffacer"_s), Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QCOMPARE(level->text(), u"10"_s);
    QTest::keyClick(level, Qt::Key_Escape);
    // Runs the pending deletion so that the QPointer is cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestResultWindows::snapshots()
{
    TestFolder folder;
    fixtures::writeCm1(folder);
    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(u"CM1"_s);
    session.setCurrentPupil(u"Paul"_s);

    // Both windows live on the stack here, so they are destroyed at the end of the test, not
    // through closing.
    PupilResultsWindow pupil(session, &page, fakes.services());
    pupil.show();
    // Waits only for the window to be exposed: a snapshot needs it painted, not active.
    QVERIFY(QTest::qWaitForWindowExposed(&pupil));
    QVERIFY(saveSnapshot(&pupil, u"frmLecRésElCh"_s));

    ClassResultsWindow classWindow(session, &page, fakes.services());
    // The level text is set before onShow and show, so the window is captured with level 4 in its
    // field.
    classWindow.findChild<QLineEdit *>(u"txtNiveau"_s)->setText(u"4"_s);
    classWindow.onShow();
    classWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&classWindow));
    QVERIFY(saveSnapshot(&classWindow, u"frmLectRésultElèves"_s));
}

QTEST_MAIN(TestResultWindows)
#include "tst_resultwindows.moc"

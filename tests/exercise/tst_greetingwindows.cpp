/*
 * Qt Test cases for the two greeting windows, BravoWindow and FinWindow, and for how the shared
 * GreetingWindows held by the controller opens and closes them. The first tests build the windows
 * directly. They check the twips layout, the sound played on construction, and the order in which
 * Bravo's animation reveals its rectangles and then its label. The later tests drive an
 * ExerciseRig: a finished series starts an ExerciseWindow's bravo or fin timer, and the test calls
 * the tick slots by hand, so no real time passes. Each test function gets a fresh TestFolder
 * holding the word lists, and pending deletions are flushed before that folder is dropped.
 */
#include "ExerciseFixture.h"
#include "Snapshot.h"
#include "Windows.h"
#include "exercise/BravoWindow.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/FinWindow.h"
#include "exercise/GreetingWindows.h"
#include "platform/Twips.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using fixture::answers;
using fixture::playSeries;

class TestGreetingWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bravoLayout();
    void bravoCreation_data();
    void bravoCreation();
    void bravoAnimationOrder();
    void finLayoutAndSound_data();
    void finLayoutAndSound();
    void bravoShownFromFirstToThirdTick();
    void finShownFromFirstToSecondTick();
    void twoWindowsInterfere_data();
    void twoWindowsInterfere();
    void closingExerciseWindowClosesItsGreeting();
    void snapshots();

private:
    // Recreated in init and reset in cleanup, so each test function starts from a folder holding
    // only the word lists.
    std::unique_ptr<TestFolder> m_folder;
};

void TestGreetingWindows::initTestCase()
{
    // Runs once, before the first test function, so every window built afterwards gets the
    // substituted fonts.
    fonts::installSubstitutions();
}

void TestGreetingWindows::init()
{
    m_folder = std::make_unique<TestFolder>();
    // The rig-based tests open exercise windows for several levels, so the lists for all levels
    // are written up front.
    fixture::writeAllWordLists(*m_folder);
}

void TestGreetingWindows::cleanup()
{
    // Objects queued with deferred deletion during the test are destroyed here, before the folder
    // they were created against is removed.
    fixture::flushDeletes();
    m_folder.reset();
}

void TestGreetingWindows::bravoLayout()
{
    FakeSoundPlayer sounds;
    // Sounds are off, so the fake player must record nothing while the layout is checked.
    BravoWindow bravo(false, &sounds);
    QCOMPARE(bravo.objectName(), QStringLiteral("frmBravo"));
    QCOMPARE(bravo.windowTitle(), QStringLiteral("Bravo !"));
    QVERIFY(bravo.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(bravo.windowFlags().testFlag(Qt::Tool)); // no task-bar entry
    // Sizes are given in twips and converted by twips::size, so the expected pixel size follows
    // the screen's conversion rather than a fixed number.
    QCOMPARE(bravo.size(), twips::size(7545, 4065));
    QCOMPARE(bravo.palette().color(QPalette::Window), QColor(Qt::white));

    // One row per nested rectangle: where it sits, how thick its outline is and in which colour.
    struct Expected
    {
        QRect geometry;
        int border;
        QColor colour;
    };
    // Each rectangle sits 240 twips inside the previous one, so width and height shrink by 480
    // (7455 → 6975 → 6495 …) and the border loses one pixel (8 → 3). The outermost one uses the
    // window's text colour rather than a fixed colour.
    const Expected lines[] = {
        {twips::rect(0, 0, 7455, 3975), 8, bravo.palette().color(QPalette::WindowText)},
        {twips::rect(240, 240, 6975, 3495), 7, QColor(255, 0, 0)},
        {twips::rect(480, 480, 6495, 3015), 6, QColor(0, 192, 0)},
        {twips::rect(720, 720, 6015, 2535), 5, QColor(0, 0, 255)},
        {twips::rect(960, 960, 5535, 2055), 4, QColor(255, 0, 255)},
        {twips::rect(1200, 1200, 5055, 1575), 3, QColor(0, 0, 0)},
    };
    for (int i = 0; i < 6; ++i) {
        // The rectangles are found by object name, "Ligne(0)" to "Ligne(5)", outermost first.
        auto *line = bravo.findChild<OutlineShape *>(QStringLiteral("Ligne(%1)").arg(i));
        // QVERIFY returns from the test on a null pointer, so the dereferences below never see a
        // missing shape.
        QVERIFY(line);
        QCOMPARE(line->geometry(), lines[i].geometry);
        QCOMPARE(line->borderWidth(), lines[i].border);
        QCOMPARE(line->borderColor(), lines[i].colour);
    }
    QLabel *label = bravo.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Bravo !"));
    QCOMPARE(label->geometry(), twips::rect(1440, 1200, 4575, 1605));
    QCOMPARE(label->font().pointSizeF(), 72.0);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // At 200 ms per tick, the seventh tick that reveals the label in bravoAnimationOrder falls at
    // 7 × 200 = 1400 ms, the 1.4 s of that test.
    QCOMPARE(bravo.animationTimer()->interval(), 200);
}

void TestGreetingWindows::bravoCreation_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::newRow("sounds on") << true;
    QTest::newRow("sounds off") << false;
}

void TestGreetingWindows::bravoCreation()
{
    QFETCH(bool, soundsOn);
    FakeSoundPlayer sounds;
    BravoWindow bravo(soundsOn, &sounds);
    // The sound is played from the constructor, before any tick, and only when the flag is set.
    QCOMPARE(sounds.played, soundsOn ? QList<Sound>{Sound::Bravo} : QList<Sound>{});
    QCOMPARE(bravo.animationTicks(), 0);
    QVERIFY(bravo.animationTimer()->isActive()); // the animation runs with or without sound
    // Nothing is visible at tick 0: the first animation tick is what reveals the outermost
    // rectangle.
    QVERIFY(bravo.label()->isHidden());
    for (int i = 0; i < BravoWindow::lineCount; ++i)
        QVERIFY(bravo.line(i)->isHidden());
}

void TestGreetingWindows::bravoAnimationOrder()
{
    BravoWindow bravo(false, nullptr);
    // Builds a seven-character picture: digit i for each visible rectangle or '.' for a hidden
    // one, then 'B' or '.' for the label. After three ticks this reads "012....".
    auto shown = [&bravo] {
        QString s;
        for (int i = 0; i < BravoWindow::lineCount; ++i)
            s += bravo.line(i)->isHidden() ? QLatin1Char('.') : QLatin1Char('0' + i);
        return s + (bravo.label()->isHidden() ? QLatin1Char('.') : QLatin1Char('B'));
    };
    // From the outermost rectangle inwards, then the text at 1.4 s.
    const QStringList expected{QStringLiteral("0......"), QStringLiteral("01....."), QStringLiteral("012...."),
                               QStringLiteral("0123..."), QStringLiteral("01234.."), QStringLiteral("012345."),
                               QStringLiteral("012345B"), QStringLiteral("012345B"), QStringLiteral("012345B")};
    for (int tick = 1; tick <= expected.size(); ++tick) {
        // The slot is called directly instead of waiting for the 200 ms timer. The last three
        // expected strings are equal because ticks past the seventh change nothing visible.
        bravo.onAnimationTick();
        QCOMPARE(bravo.animationTicks(), tick);
        QCOMPARE(shown(), expected[tick - 1]);
    }
}

void TestGreetingWindows::finLayoutAndSound_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::newRow("sounds on") << true;
    QTest::newRow("sounds off") << false;
}

void TestGreetingWindows::finLayoutAndSound()
{
    QFETCH(bool, soundsOn);
    FakeSoundPlayer sounds;
    FinWindow fin(soundsOn, &sounds);
    // As with Bravo, the Fin sound is played once from the constructor when sounds are on, and not
    // at all otherwise.
    QCOMPARE(sounds.played, soundsOn ? QList<Sound>{Sound::Fin} : QList<Sound>{});
    QCOMPARE(fin.objectName(), QStringLiteral("frmFin"));
    QCOMPARE(fin.windowTitle(), QStringLiteral("Fin"));
    QVERIFY(fin.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(fin.size(), twips::size(1830, 1215));
    QCOMPARE(fin.palette().color(QPalette::Window), QColor(0, 192, 0));
    QLabel *label = fin.findChild<QLabel *>(QStringLiteral("lblFin"));
    QCOMPARE(label->text(), QStringLiteral("Fin"));
    QCOMPARE(label->geometry(), twips::rect(68, 60, 1695, 1095));
    QCOMPARE(label->font().pointSizeF(), 48.0);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
}

void TestGreetingWindows::bravoShownFromFirstToThirdTick()
{
    ExerciseRig rig;
    // Ticking the sounds menu item on the start page makes the rig's window play sounds, so the
    // single Bravo sound can be counted below.
    menuItem(rig.startPage, QStringLiteral("mnuSons"))->setChecked(true);
    ExerciseWindow *w = rig.open(1);
    GreetingWindows &g = rig.controller.greetings();
    // Nine fast answers and one slow one score 9 × 10 + 5 = 95, which gives Bravo.
    playSeries(w, answers(9, 1, 0));
    // Sounds played during the series are dropped, so the list below holds only what the greeting
    // plays.
    rig.fakes.sounds.played.clear();

    w->onBravoTimerTick();
    QPointer<BravoWindow> bravo = g.bravo();
    QVERIFY(bravo && bravo->isVisible());
    // One animation tick between timer ticks shows that later bravo-timer ticks neither rebuild
    // the window nor reset its animation counter.
    bravo->onAnimationTick();
    w->onBravoTimerTick();
    w->onBravoTimerTick();
    // The same window all along: one sound, the animation goes on.
    QCOMPARE(g.bravo(), bravo.data());
    QCOMPARE(bravo->animationTicks(), 1);
    QCOMPARE(rig.fakes.sounds.played, QList<Sound>{Sound::Bravo});

    w->onBravoTimerTick(); // 4 s
    // The controller forgets the window at once, while the object itself is only destroyed when
    // deferred deletions are flushed on the next line.
    QVERIFY(!g.bravo());
    fixture::flushDeletes();
    QVERIFY(!bravo);
    QVERIFY(w->controls().bravoTimer->isActive()); // it keeps running

    // A later tick closes a frmBravo that someone else opened.
    g.showBravo(nullptr);
    QVERIFY(g.bravo());
    w->onBravoTimerTick();
    QVERIFY(!g.bravo());
    // The counter goes on past 4, and any tick past the fourth closes whatever Bravo is open.
    QCOMPARE(w->bravoTicks(), 5);
}

void TestGreetingWindows::finShownFromFirstToSecondTick()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(2);
    GreetingWindows &g = rig.controller.greetings();
    // Eight fast, one slow and one wrong answer score 80 + 5 + 0 = 85, which gives Fin and starts
    // only the fin timer.
    playSeries(w, answers(8, 1, 1));
    QVERIFY(w->controls().finTimer->isActive());
    QVERIFY(!w->controls().bravoTimer->isActive());
    w->onFinTimerTick();
    QVERIFY(g.fin() && g.fin()->isVisible());
    w->onFinTimerTick();
    QVERIFY(g.fin());
    // Fin lasts one tick less than Bravo: the third tick closes it.
    w->onFinTimerTick(); // 3 s
    QVERIFY(!g.fin());
    // As with Bravo, a later tick closes a Fin opened outside this window.
    g.showFin(nullptr);
    w->onFinTimerTick();
    QVERIFY(!g.fin());
    QVERIFY(!g.bravo());
    QVERIFY(rig.fakes.sounds.played.isEmpty()); // sounds off
}

void TestGreetingWindows::twoWindowsInterfere_data()
{
    QTest::addColumn<bool>("bravo");
    QTest::newRow("Bravo") << true;
    QTest::newRow("Fin") << false;
}

void TestGreetingWindows::twoWindowsInterfere()
{
    QFETCH(bool, bravo);
    ExerciseRig rig;
    menuItem(rig.startPage, QStringLiteral("mnuSons"))->setChecked(true);
    GreetingWindows &g = rig.controller.greetings();
    // Ten fast answers score 100 and give Bravo. Five fast and five wrong score 50 and give Fin.
    const QList<Answer> played = bravo ? answers(10, 0, 0) : answers(5, 0, 5);
    const Sound sound = bravo ? Sound::Bravo : Sound::Fin;
    // The tick and greeting lambdas let one body exercise either kind of greeting, depending on
    // the data row.
    auto tick = [bravo](ExerciseWindow *w) { bravo ? w->onBravoTimerTick() : w->onFinTimerTick(); };
    auto greeting = [&g, bravo]() -> QWidget * {
        return bravo ? static_cast<QWidget *>(g.bravo()) : static_cast<QWidget *>(g.fin());
    };

    ExerciseWindow *a = rig.open(1);
    ExerciseWindow *b = rig.open(3);
    playSeries(a, played);
    // Five ticks are past the closing tick of both kinds (the fourth for Bravo, the third for
    // Fin), so A's window stays in its closing phase.
    for (int i = 0; i < 5; ++i)
        tick(a); // A's greeting is over, its timer still runs
    QVERIFY(!greeting());
    playSeries(b, played);
    rig.fakes.sounds.played.clear();

    tick(b);
    QPointer<QWidget> first = greeting();
    QVERIFY(first);
    // There is one greeting per controller, so A's late tick closes the window that B's first tick
    // opened.
    tick(a); // A closes B's greeting
    QVERIFY(!greeting());
    // B's second tick is not yet a closing tick and finds no greeting, so it builds a new one,
    // which plays the sound again.
    tick(b); // and B creates it anew: sound and animation start over
    QVERIFY(greeting());
    QVERIFY(greeting() != first.data());
    QCOMPARE(rig.fakes.sounds.played, (QList<Sound>{sound, sound}));
    if (bravo)
        QCOMPARE(g.bravo()->animationTicks(), 0);
}

void TestGreetingWindows::closingExerciseWindowClosesItsGreeting()
{
    ExerciseRig rig;
    GreetingWindows &g = rig.controller.greetings();
    ExerciseWindow *a = rig.open(1);
    QPointer<ExerciseWindow> b = rig.open(4);
    // Window a scores 100 and gets Bravo, window b scores 0 and gets Fin, so after one tick each
    // both greetings are open at once.
    playSeries(a, answers(10, 0, 0));
    playSeries(b, answers(0, 0, 10));
    a->onBravoTimerTick();
    b->onFinTimerTick();
    QVERIFY(g.bravo() && g.fin());
    // Neither greeting has a close box: the window that shows it takes it along.
    b->close();
    fixture::flushDeletes();
    // The QPointer turns null only after the flush, which shows that closing b deleted the window.
    QVERIFY(!b);
    QVERIFY(!g.fin());
    QVERIFY(g.bravo());
    QTest::mouseClick(a->controls().closeButton, Qt::LeftButton);
    // Unlike b, this close is through a's close button, and the greeting is gone without a flush.
    QVERIFY(!g.bravo());
}

void TestGreetingWindows::snapshots()
{
    BravoWindow bravo(false, nullptr);
    bravo.show();
    // Seven ticks reveal all six rectangles and the label ("012345B"), so the snapshot shows the
    // finished picture.
    for (int tick = 0; tick < 7; ++tick)
        bravo.onAnimationTick();
    QVERIFY(saveSnapshot(&bravo, QStringLiteral("greeting-bravo")));
    FinWindow fin(false, nullptr);
    fin.show();
    QVERIFY(saveSnapshot(&fin, QStringLiteral("greeting-fin")));
}

// QTEST_MAIN with QtWidgets creates a QApplication, which the windows need. The .moc include is
// required because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestGreetingWindows)
#include "tst_greetingwindows.moc"

/*
 * Drives ExerciseWindow through whole trials inside an ExerciseRig with fake random values and
 * fake sounds, and checks what the pupil sees at each step. The tests call the window's slots,
 * such as onStart, onDisplayTimerTick, onFeedbackTimerTick and onAnswerEnter, directly instead of
 * waiting on the real timers, so every tick lands exactly when the test wants it. Fixture helpers
 * play a trial or a whole series, or tick until the answer box appears. The items a test expects
 * follow from the random values it queues before a draw. Each test function gets a fresh folder of
 * word lists from init, which cleanup removes.
 */
#include "ExerciseFixture.h"
#include "Snapshot.h"
#include "Windows.h"
#include "core/LevelTable.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/GreetingWindows.h"
#include "platform/FileNames.h"
#include "platform/Twips.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using fixture::answers;
using fixture::playSeries;
using fixture::playTrial;
using fixture::tickUntilAnswerBox;

class TestTrialCycle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seriesStart();
    void itemShownThenAnswerBoxWithFocus();
    void answerBoxShownWhileDisabledGetsFocusBack();
    void scoringBoundaries_data();
    void scoringBoundaries();
    void secondEnterChecksNothing();
    void correctAnswer_data();
    void correctAnswer();
    void wrongAnswerStopsDisplayTimer();
    void trialNumbersAndFullScore();
    void allWrongLeavesPointsEmpty();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestTrialCycle::initTestCase()
{
    // Both are set once for the whole run; registering ExerciseWindow * lets values of that type
    // pass through QVariant, which QSignalSpy needs.
    fonts::installSubstitutions();
    qRegisterMetaType<ExerciseWindow *>();
}

void TestTrialCycle::init()
{
    // A new TestFolder per test function means no test reads lists left behind by another.
    m_folder = std::make_unique<TestFolder>();
    fixture::writeAllWordLists(*m_folder);
}

void TestTrialCycle::cleanup()
{
    m_folder.reset();
}

void TestTrialCycle::seriesStart()
{
    ExerciseRig rig{QString(), QString()};
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    // The names are taken again from the start page when the series starts.
    rig.session.setCurrentClass(QStringLiteral("CM2"));
    rig.session.setCurrentPupil(QStringLiteral("Zoé"));
    // This one queued value serves the draw made on Start, which gives "la" as the first item.
    rig.fakes.random.values << 0.0;
    QTest::mouseClick(c.startButton, Qt::LeftButton);

    QVERIFY(c.startButton->isHidden());
    QVERIFY(c.instructionsLabel->isHidden());
    QVERIFY(!c.trialNumberLabel->isHidden());
    QCOMPARE(c.trialNumberLabel->text(), QStringLiteral("1"));
    QVERIFY(!c.progressBar->isHidden());
    QCOMPARE(c.progressBar->value(), 0);
    QVERIFY(!c.closeButton->isHidden());
    // The close button is visible but disabled for the whole series; trialNumbersAndFullScore
    // finds it enabled once the tenth trial is over.
    QVERIFY(!c.closeButton->isEnabled());
    QVERIFY(!c.itemFrame->isHidden());
    QVERIFY(c.verdictFrame->isHidden());
    QVERIFY(c.anotherPupilButton->isHidden());
    QCOMPARE(c.classLabel->text(), QStringLiteral("CM2"));
    QCOMPARE(w->pupilName(), QStringLiteral("Zoé"));
    for (QWidget *shown : std::initializer_list<QWidget *>{c.itemLabel, c.trialsCaption, c.scoreCaption, c.pointsLabel})
        QVERIFY(!shown->isHidden());
    // A score of zero shows as an empty label rather than "0"; allWrongLeavesPointsEmpty checks
    // the same after a series with no points.
    QCOMPARE(c.pointsLabel->text(), QString());
    QCOMPARE(c.itemLabel->text(), QStringLiteral("la"));
    QCOMPARE(w->currentItem(), QStringLiteral("la"));
    QCOMPARE(w->trialNumber(), 1);
    QCOMPARE(w->points(), 0);
    // drawCount is 1 here, 3 by the second trial and 20 after ten trials, as the other tests
    // assert.
    QCOMPARE(w->drawCount(), 1);
    QCOMPARE(w->displayTicks(), 0);
    QVERIFY(c.displayTimer->isActive());
    QVERIFY(c.answerBox->isHidden());
}

void TestTrialCycle::itemShownThenAnswerBoxWithFocus()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(4);
    const ExerciseControls &c = w->controls();
    w->onStart();
    // Level 4 keeps its item on screen for three ticks, and the fourth tick hides it and reveals
    // the answer box.
    for (int tick = 1; tick < 4; ++tick) {
        w->onDisplayTimerTick();
        QVERIFY(!c.itemLabel->isHidden());
        QCOMPARE(c.itemLabel->text(), QStringLiteral("cartable"));
        QVERIFY(c.answerBox->isHidden());
    }
    w->onDisplayTimerTick(); // the fourth: 4 s
    QVERIFY(c.itemLabel->isHidden());
    QCOMPARE(c.itemLabel->text(), QString());
    QVERIFY(c.itemFrame->isHidden());
    QVERIFY(!c.answerBox->isHidden());
    QVERIFY(c.answerBox->isEnabled());
    // The box takes the focus as soon as it appears, so the keys typed next land in it without a
    // click.
    QCOMPARE(w->focusWidget(), c.answerBox);
    // The timer keeps counting while the pupil thinks.
    QVERIFY(c.displayTimer->isActive());
    QTest::keyClicks(c.answerBox, QStringLiteral("cartable"));
    QCOMPARE(c.answerBox->text(), QStringLiteral("cartable"));
}

void TestTrialCycle::answerBoxShownWhileDisabledGetsFocusBack()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(4);
    const ExerciseControls &c = w->controls();
    w->onStart();
    // The pupil dialog, opened from another window, disables this one while
    // its item runs out; a disabled box cannot take the focus then.
    w->setEnabled(false);
    tickUntilAnswerBox(w);
    QVERIFY(!c.answerBox->isHidden());
    // The box appeared while the window was disabled, so the focus must reach it when the window
    // is enabled again.
    w->setEnabled(true);
    QCOMPARE(w->focusWidget(), c.answerBox);
}

void TestTrialCycle::scoringBoundaries_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
    // These rows repeat the SeriesState boundaries through the window, and the points, the points
    // label and the progress bar must all show the same number.
    QTest::newRow("level 1 at 10 ticks") << 1 << 10 << 10;
    QTest::newRow("level 1 at 11 ticks") << 1 << 11 << 5;
    QTest::newRow("level 2 at 119 ticks") << 2 << 119 << 10;
    QTest::newRow("level 2 at 120 ticks") << 2 << 120 << 5;
    QTest::newRow("level 10 at 30 ticks") << 10 << 30 << 5;
}

void TestTrialCycle::scoringBoundaries()
{
    QFETCH(int, level);
    QFETCH(int, ticks);
    QFETCH(int, points);
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(level);
    w->onStart();
    for (int i = 0; i < ticks; ++i)
        w->onDisplayTimerTick();
    // The answer is the current item itself, so it is always right and only the tick count decides
    // between 10 and 5; this test submits with Key_Enter, the other tests with Key_Return.
    w->controls().answerBox->setText(w->currentItem());
    QTest::keyClick(w->controls().answerBox, Qt::Key_Enter);
    QCOMPARE(w->points(), points);
    QCOMPARE(w->controls().pointsLabel->text(), QString::number(points));
    QCOMPARE(w->controls().progressBar->value(), points);
}

void TestTrialCycle::secondEnterChecksNothing()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    // Sounds are switched on through the start page's menu item so that the single Success chime
    // can be counted.
    menuItem(rig.startPage, QStringLiteral("mnuSons"))->setChecked(true);
    QLineEdit *box = w->controls().answerBox;
    w->onStart();
    tickUntilAnswerBox(w);
    box->setText(QStringLiteral("la"));
    QTest::keyClick(box, Qt::Key_Return);
    // One feedback tick passes before the second Return, so feedbackTicks can stay at 1 only if
    // the later Enters leave the verdict count alone.
    w->onFeedbackTimerTick();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(w->enterCount(), 2);
    // The slot called directly still only adds to the count and judges nothing.
    w->onAnswerEnter();
    QCOMPARE(w->enterCount(), 3);
    // Judged once: one chime, 10 points, the verdict time not restarted.
    QCOMPARE(rig.fakes.sounds.played, QList<Sound>{Sound::Success});
    QCOMPARE(w->points(), 10);
    QCOMPARE(w->feedbackTicks(), 1);
}

void TestTrialCycle::correctAnswer_data()
{
    QTest::addColumn<bool>("soundsOn");
    QTest::newRow("sounds on") << true;
    QTest::newRow("sounds off") << false;
}

void TestTrialCycle::correctAnswer()
{
    QFETCH(bool, soundsOn);
    ExerciseRig rig;
    // Here the sound option is set before the window opens, while secondEnterChecksNothing sets it
    // after; both settings take effect.
    menuItem(rig.startPage, QStringLiteral("mnuSons"))->setChecked(soundsOn);
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    w->onStart();
    tickUntilAnswerBox(w);
    c.answerBox->setText(QStringLiteral("la"));
    QTest::keyClick(c.answerBox, Qt::Key_Return);

    QCOMPARE(rig.fakes.sounds.played, soundsOn ? QList<Sound>{Sound::Success} : QList<Sound>{});
    QVERIFY(!c.verdictFrame->isHidden());
    // A correct verdict frames the answer in green; a wrong one is framed in red, as
    // wrongAnswerStopsDisplayTimer checks.
    QCOMPARE(c.verdictFrame->borderColor(), QColor(0, 255, 0));
    QVERIFY(!c.answerBox->isEnabled());
    QCOMPARE(c.answerBox->text(), QStringLiteral("la"));
    QVERIFY(c.displayTimer->isActive()); // still counting through the verdict
    QVERIFY(c.feedbackTimer->isActive());

    w->onDisplayTimerTick(); // a tick during the verdict changes nothing visible
    w->onFeedbackTimerTick();
    w->onFeedbackTimerTick();
    QVERIFY(!c.verdictFrame->isHidden());
    // The value is queued before the third feedback tick because that tick starts the next trial
    // and draws its item, here "mi".
    rig.fakes.random.values << 0.0;
    w->onFeedbackTimerTick(); // 3 s: next trial
    QVERIFY(c.verdictFrame->isHidden());
    QVERIFY(c.answerBox->isHidden());
    QCOMPARE(c.answerBox->text(), QString());
    QVERIFY(c.answerBox->isEnabled());
    QVERIFY(!c.feedbackTimer->isActive());
    QCOMPARE(w->trialNumber(), 2);
    // Two draws have followed the one made on Start by the time trial 2 shows its item.
    QCOMPARE(w->drawCount(), 3);
    QCOMPARE(w->displayTicks(), 0);
    QCOMPARE(w->enterCount(), 0);
    QVERIFY(!c.itemLabel->isHidden());
    QVERIFY(!c.itemFrame->isHidden());
    QCOMPARE(c.itemLabel->text(), QStringLiteral("mi"));
}

void TestTrialCycle::wrongAnswerStopsDisplayTimer()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(3);
    const ExerciseControls &c = w->controls();
    w->onStart();
    tickUntilAnswerBox(w);
    c.answerBox->setText(QStringLiteral("Lune"));
    QTest::keyClick(c.answerBox, Qt::Key_Return);
    QCOMPARE(w->points(), 0);
    // A wrong answer stops the display timer, while a correct one leaves it running through the
    // verdict.
    QVERIFY(!c.displayTimer->isActive());
    QCOMPARE(c.verdictFrame->borderColor(), QColor(255, 0, 0));
    QVERIFY(!c.verdictFrame->isHidden());
    QVERIFY(!c.answerBox->isEnabled());
    // The label stays empty rather than showing "0" while the score is still zero.
    QCOMPARE(c.pointsLabel->text(), QString());
    QVERIFY(rig.fakes.sounds.played.isEmpty());

    for (int tick = 0; tick < 3; ++tick)
        w->onFeedbackTimerTick();
    // The next item gets its full time again.
    QVERIFY(c.displayTimer->isActive());
    // Level 3 shows its item for two ticks, so the new item is hidden again on the third.
    w->onDisplayTimerTick();
    w->onDisplayTimerTick();
    QVERIFY(!c.itemLabel->isHidden());
    w->onDisplayTimerTick();
    QVERIFY(c.itemLabel->isHidden());
}

void TestTrialCycle::trialNumbersAndFullScore()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    w->onStart();
    for (int trial = 1; trial <= 10; ++trial) {
        QCOMPARE(c.trialNumberLabel->text(), QString::number(trial));
        // Each fast trial here adds 10 points, so ten trials reach 100.
        playTrial(w, Answer::Fast);
    }
    QCOMPARE(w->points(), 100);
    QCOMPARE(c.progressBar->value(), 100);
    QCOMPARE(c.pointsLabel->text(), QStringLiteral("100"));
    // The label stays at 10 while trialNumber has already moved on to 11, the point at which the
    // series ends.
    QCOMPARE(c.trialNumberLabel->text(), QStringLiteral("10"));
    QCOMPARE(w->trialNumber(), 11);
    QCOMPARE(w->drawCount(), 20);
    // endSeries
    QVERIFY(c.closeButton->isEnabled());
    QVERIFY(!c.displayTimer->isActive());
    QVERIFY(c.itemLabel->isHidden() && c.itemFrame->isHidden() && c.verdictFrame->isHidden());
    QVERIFY(!c.anotherPupilButton->isHidden());
    // A full score starts the bravo timer and not the fin timer; allWrongLeavesPointsEmpty shows
    // the opposite.
    QVERIFY(c.bravoTimer->isActive());
    QVERIFY(!c.finTimer->isActive());
}

void TestTrialCycle::allWrongLeavesPointsEmpty()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(6);
    // The series played from answers(0, 0, 10) scores nothing, so at the end the fin timer runs
    // instead of the bravo timer.
    playSeries(w, answers(0, 0, 10));
    QCOMPARE(w->points(), 0);
    QCOMPARE(w->controls().progressBar->value(), 0);
    QCOMPARE(w->controls().pointsLabel->text(), QString());
    QCOMPARE(w->controls().trialNumberLabel->text(), QStringLiteral("10"));
    QVERIFY(w->controls().finTimer->isActive());
}

QTEST_MAIN(TestTrialCycle)
#include "tst_trialcycle.moc"

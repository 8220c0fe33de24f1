#include "ExerciseFixture.h"
#include "Windows.h"
#include "Snapshot.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/GreetingWindows.h"
#include "core/LevelTable.h"
#include "platform/FileNames.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"
#include "platform/Twips.h"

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
    fonts::installSubstitutions();
    qRegisterMetaType<ExerciseWindow *>();
}

void TestTrialCycle::init()
{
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
    rig.fakes.random.values << 0.0;
    QTest::mouseClick(c.cmdCommencer, Qt::LeftButton);

    QVERIFY(c.cmdCommencer->isHidden());
    QVERIFY(c.lblExplications->isHidden());
    QVERIFY(!c.lblNbEssais->isHidden());
    QCOMPARE(c.lblNbEssais->text(), QStringLiteral("1"));
    QVERIFY(!c.progressBar1->isHidden());
    QCOMPARE(c.progressBar1->value(), 0);
    QVERIFY(!c.cmdFermer->isHidden());
    QVERIFY(!c.cmdFermer->isEnabled());
    QVERIFY(!c.shape1->isHidden());
    QVERIFY(c.shape2->isHidden());
    QVERIFY(c.cmdNE->isHidden());
    QCOMPARE(c.lblClasse->text(), QStringLiteral("CM2"));
    QCOMPARE(w->pupilName(), QStringLiteral("Zoé"));
    for (QWidget *shown : std::initializer_list<QWidget *>{c.lblMotDép, c.lblEssais, c.lblScore, c.lblNbPoints})
        QVERIFY(!shown->isHidden());
    QCOMPARE(c.lblNbPoints->text(), QString());
    QCOMPARE(c.lblMotDép->text(), QStringLiteral("la"));
    QCOMPARE(w->currentItem(), QStringLiteral("la"));
    QCOMPARE(w->trialNumber(), 1);
    QCOMPARE(w->points(), 0);
    QCOMPARE(w->drawCount(), 1);
    QCOMPARE(w->displayTicks(), 0);
    QVERIFY(c.timer2->isActive());
    QVERIFY(c.txtMotFin->isHidden());
}

void TestTrialCycle::itemShownThenAnswerBoxWithFocus()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(4);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    for (int tick = 1; tick < 4; ++tick) {
        w->onTimer2Tick();
        QVERIFY(!c.lblMotDép->isHidden());
        QCOMPARE(c.lblMotDép->text(), QStringLiteral("cartable"));
        QVERIFY(c.txtMotFin->isHidden());
    }
    w->onTimer2Tick(); // the fourth: 4 s
    QVERIFY(c.lblMotDép->isHidden());
    QCOMPARE(c.lblMotDép->text(), QString());
    QVERIFY(c.shape1->isHidden());
    QVERIFY(!c.txtMotFin->isHidden());
    QVERIFY(c.txtMotFin->isEnabled());
    QCOMPARE(w->focusWidget(), c.txtMotFin);
    // The timer keeps counting while the pupil thinks.
    QVERIFY(c.timer2->isActive());
    QTest::keyClicks(c.txtMotFin, QStringLiteral("cartable"));
    QCOMPARE(c.txtMotFin->text(), QStringLiteral("cartable"));
}

void TestTrialCycle::answerBoxShownWhileDisabledGetsFocusBack()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(4);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    // The pupil dialog, opened from another window, disables this one while
    // its item runs out; a disabled box cannot take the focus then.
    w->setEnabled(false);
    tickUntilAnswerBox(w);
    QVERIFY(!c.txtMotFin->isHidden());
    w->setEnabled(true);
    QCOMPARE(w->focusWidget(), c.txtMotFin);
}

void TestTrialCycle::scoringBoundaries_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("points");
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
    w->onCommencer();
    for (int i = 0; i < ticks; ++i)
        w->onTimer2Tick();
    w->controls().txtMotFin->setText(w->currentItem());
    QTest::keyClick(w->controls().txtMotFin, Qt::Key_Enter);
    QCOMPARE(w->points(), points);
    QCOMPARE(w->controls().lblNbPoints->text(), QString::number(points));
    QCOMPARE(w->controls().progressBar1->value(), points);
}

void TestTrialCycle::secondEnterChecksNothing()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    menuItem(rig.startPage, QStringLiteral("mnuSons"))->setChecked(true);
    QLineEdit *box = w->controls().txtMotFin;
    w->onCommencer();
    tickUntilAnswerBox(w);
    box->setText(QStringLiteral("la"));
    QTest::keyClick(box, Qt::Key_Return);
    w->onTimer3Tick();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(w->enterCount(), 2);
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
    menuItem(rig.startPage, QStringLiteral("mnuSons"))->setChecked(soundsOn);
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    tickUntilAnswerBox(w);
    c.txtMotFin->setText(QStringLiteral("la"));
    QTest::keyClick(c.txtMotFin, Qt::Key_Return);

    QCOMPARE(rig.fakes.sounds.played, soundsOn ? QList<Sound>{Sound::Success} : QList<Sound>{});
    QVERIFY(!c.shape2->isHidden());
    QCOMPARE(c.shape2->borderColor(), QColor(0, 255, 0));
    QVERIFY(!c.txtMotFin->isEnabled());
    QCOMPARE(c.txtMotFin->text(), QStringLiteral("la"));
    QVERIFY(c.timer2->isActive()); // still counting through the verdict
    QVERIFY(c.timer3->isActive());

    w->onTimer2Tick(); // a tick during the verdict changes nothing visible
    w->onTimer3Tick();
    w->onTimer3Tick();
    QVERIFY(!c.shape2->isHidden());
    rig.fakes.random.values << 0.0;
    w->onTimer3Tick(); // 3 s: next trial
    QVERIFY(c.shape2->isHidden());
    QVERIFY(c.txtMotFin->isHidden());
    QCOMPARE(c.txtMotFin->text(), QString());
    QVERIFY(c.txtMotFin->isEnabled());
    QVERIFY(!c.timer3->isActive());
    QCOMPARE(w->trialNumber(), 2);
    QCOMPARE(w->drawCount(), 3);
    QCOMPARE(w->displayTicks(), 0);
    QCOMPARE(w->enterCount(), 0);
    QVERIFY(!c.lblMotDép->isHidden());
    QVERIFY(!c.shape1->isHidden());
    QCOMPARE(c.lblMotDép->text(), QStringLiteral("mi"));
}

void TestTrialCycle::wrongAnswerStopsDisplayTimer()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(3);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    tickUntilAnswerBox(w);
    c.txtMotFin->setText(QStringLiteral("Lune"));
    QTest::keyClick(c.txtMotFin, Qt::Key_Return);
    QCOMPARE(w->points(), 0);
    QVERIFY(!c.timer2->isActive());
    QCOMPARE(c.shape2->borderColor(), QColor(255, 0, 0));
    QVERIFY(!c.shape2->isHidden());
    QVERIFY(!c.txtMotFin->isEnabled());
    QCOMPARE(c.lblNbPoints->text(), QString());
    QVERIFY(rig.fakes.sounds.played.isEmpty());

    for (int tick = 0; tick < 3; ++tick)
        w->onTimer3Tick();
    // The next item gets its full time again.
    QVERIFY(c.timer2->isActive());
    w->onTimer2Tick();
    w->onTimer2Tick();
    QVERIFY(!c.lblMotDép->isHidden());
    w->onTimer2Tick();
    QVERIFY(c.lblMotDép->isHidden());
}

void TestTrialCycle::trialNumbersAndFullScore()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    w->onCommencer();
    for (int trial = 1; trial <= 10; ++trial) {
        QCOMPARE(c.lblNbEssais->text(), QString::number(trial));
        playTrial(w, Answer::Fast);
    }
    QCOMPARE(w->points(), 100);
    QCOMPARE(c.progressBar1->value(), 100);
    QCOMPARE(c.lblNbPoints->text(), QStringLiteral("100"));
    QCOMPARE(c.lblNbEssais->text(), QStringLiteral("10"));
    QCOMPARE(w->trialNumber(), 11);
    QCOMPARE(w->drawCount(), 20);
    // endSeries
    QVERIFY(c.cmdFermer->isEnabled());
    QVERIFY(!c.timer2->isActive());
    QVERIFY(c.lblMotDép->isHidden() && c.shape1->isHidden() && c.shape2->isHidden());
    QVERIFY(!c.cmdNE->isHidden());
    QVERIFY(c.timer1->isActive());
    QVERIFY(!c.timer4->isActive());
}

void TestTrialCycle::allWrongLeavesPointsEmpty()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(6);
    playSeries(w, answers(0, 0, 10));
    QCOMPARE(w->points(), 0);
    QCOMPARE(w->controls().progressBar1->value(), 0);
    QCOMPARE(w->controls().lblNbPoints->text(), QString());
    QCOMPARE(w->controls().lblNbEssais->text(), QStringLiteral("10"));
    QVERIFY(w->controls().timer4->isActive());
}

QTEST_MAIN(TestTrialCycle)
#include "tst_trialcycle.moc"

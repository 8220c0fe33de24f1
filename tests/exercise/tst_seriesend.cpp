/*
 * Qt Test cases for the end of a series of ten trials in ExerciseWindow. The result line is
 * appended to the pupil's "<name>.txt" in fixed columns, and this happens before the greeting
 * timer fires. The tests also cover how a refused name or a failing write is reported through the
 * fake message boxes, and which pupil name counts when it changes mid-series. Further cases cover
 * closing a window before the tenth answer, the "Autre élève"/restart cycle, and keys pressed
 * after the last answer. A rig built without a name plays as "Léa", and its fake clock gives
 * 07/03/2007 unless a test sets the date.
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
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using fixture::answers;
using fixture::playSeries;
using fixture::playTrial;

namespace {

// A line as the pieces lay it out: 3 blanks, level, 8 blanks, pad + score,
// 9 blanks, dd/mm/yyyy, CR LF.
QByteArray resultLine(const char *level, const char *paddedScore, const char *date)
{
    // Example: level "3", score " 85" and "07/03/2007" give 3 + 1 + 8 + 3 + 9 + 10 + 2 = 36 bytes.
    // Scores below 100 carry one pad blank, so " 5" is only two characters wide.
    return QByteArray("   ") + level + QByteArray(8, ' ') + paddedScore + QByteArray(9, ' ') + date + "\r\n";
}

} // namespace

class TestSeriesEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultLines_data();
    void resultLines();
    void lineWrittenBeforeGreeting_data();
    void lineWrittenBeforeGreeting();
    void secondSeriesAppends();
    void emptyPupilWritesDotTxt();
    void refusedNameWritesNothing();
    void writeFailureIsReported();
    void pupilChangedDuringSeries();
    void closingDuringSeriesWritesNothing();
    void anotherPupilAndRestart();
    void enterAtSeriesEndDoesNothing_data();
    void enterAtSeriesEndDoesNothing();
    void spacePressesAFocusedButton();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestSeriesEnd::initTestCase()
{
    fonts::installSubstitutions();
    // QSignalSpy can only store the ExerciseWindow * argument of anotherPupilRequested once the
    // type is registered.
    qRegisterMetaType<ExerciseWindow *>();
}

void TestSeriesEnd::init()
{
    m_folder = std::make_unique<TestFolder>();
    fixture::writeAllWordLists(*m_folder);
}

void TestSeriesEnd::cleanup()
{
    m_folder.reset();
}

void TestSeriesEnd::resultLines_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<Answer>>("played");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("level 3, 85, 7 March 2007")
        << 3 << answers(8, 1, 1) << QDate(2007, 3, 7) << resultLine("3", " 85", "07/03/2007");
    QTest::newRow("level 9, 100, 14 July 2007")
        << 9 << answers(10, 0, 0) << QDate(2007, 7, 14) << resultLine("9", "100", "14/07/2007");
    QTest::newRow("level 1, 5, 1 January 2008")
        << 1 << answers(0, 1, 9) << QDate(2008, 1, 1) << resultLine("1", " 5", "01/01/2008");
    QTest::newRow("level 10, 100, 25 December 2007")
        << 10 << answers(10, 0, 0) << QDate(2007, 12, 25) << resultLine("10", "100", "25/12/2007");
    QTest::newRow("level 4, 0, 3 November 2007")
        << 4 << answers(0, 0, 10) << QDate(2007, 11, 3) << resultLine("4", " 0", "03/11/2007");
    QTest::newRow("level 10, 5, 10 October 2010")
        << 10 << answers(0, 1, 9) << QDate(2010, 10, 10) << resultLine("10", " 5", "10/10/2010");
    QTest::newRow("level 2, 55, slow ones count 5")
        << 2 << answers(1, 9, 0) << QDate(2009, 9, 30) << resultLine("2", " 55", "30/09/2009");
}

void TestSeriesEnd::resultLines()
{
    QFETCH(int, level);
    QFETCH(QList<Answer>, played);
    QFETCH(QDate, date);
    QFETCH(QByteArray, line);
    ExerciseRig rig(QStringLiteral("Noé"));
    // The date in the line comes from the fake clock, so each row can set its own.
    rig.fakes.clock.date = date;
    rig.session.applyMenuEvent(MenuEvent::StartLoadFirst);
    // The results menu item starts disabled here and is enabled only once a result line has been
    // written.
    QVERIFY(!menuItem(rig.startPage, QStringLiteral("mnuLectRésultElève"))->isEnabled());
    ExerciseWindow *w = rig.open(level);
    playSeries(w, played);
    QCOMPARE(m_folder->read(QStringLiteral("Noé.txt")), line);
    QVERIFY(menuItem(rig.startPage, QStringLiteral("mnuLectRésultElève"))->isEnabled());
    // A successful write shows no message box.
    QVERIFY(rig.fakes.boxes.shown.isEmpty());
}

void TestSeriesEnd::lineWrittenBeforeGreeting_data()
{
    QTest::addColumn<QList<Answer>>("played");
    QTest::addColumn<bool>("bravo");
    QTest::newRow("85 gives Fin") << answers(8, 1, 1) << false;
    QTest::newRow("90 gives Bravo") << answers(9, 0, 1) << true;
    QTest::newRow("95 gives Bravo") << answers(9, 1, 0) << true;
}

void TestSeriesEnd::lineWrittenBeforeGreeting()
{
    QFETCH(QList<Answer>, played);
    QFETCH(bool, bravo);
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    QList<Answer> nine = played;
    const Answer last = nine.takeLast();
    playSeries(w, nine);
    // Nothing is written before the tenth answer.
    QVERIFY(!m_folder->exists(QStringLiteral("Léa.txt")));

    playTrial(w, last);
    // The line is in the file; the greeting comes one second later.
    QCOMPARE(m_folder->read(QStringLiteral("Léa.txt")).size(), 36);
    // The timer is running but has not ticked, so neither greeting exists yet.
    QVERIFY(!rig.controller.greetings().bravo() && !rig.controller.greetings().fin());
    // 85 starts the fin timer, while 90 and 95 start the bravo timer.
    QCOMPARE(w->controls().bravoTimer->isActive(), bravo);
    QCOMPARE(w->controls().finTimer->isActive(), !bravo);
    if (bravo)
        w->onBravoTimerTick();
    else
        w->onFinTimerTick();
    QCOMPARE(rig.controller.greetings().bravo() != nullptr, bravo);
    QCOMPARE(rig.controller.greetings().fin() != nullptr, !bravo);
}

void TestSeriesEnd::secondSeriesAppends()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(7);
    playSeries(w, answers(10, 0, 0));
    QTest::mouseClick(w->controls().anotherPupilButton, Qt::LeftButton);
    // The new name is set on the window directly, as the pupil dialog would.
    w->setPupilName(QStringLiteral("Léa")); // the pupil dialog's choice
    QTest::mouseClick(w->controls().restartButton, Qt::LeftButton);
    for (int trial = 0; trial < 10; ++trial)
        playTrial(w, Answer::Wrong);
    // The second series adds its line after the first instead of replacing the file.
    QCOMPARE(m_folder->read(QStringLiteral("Léa.txt")),
             resultLine("7", "100", "07/03/2007") + resultLine("7", " 0", "07/03/2007"));
}

void TestSeriesEnd::emptyPupilWritesDotTxt()
{
    ExerciseRig rig{QString()};
    ExerciseWindow *w = rig.open(8);
    playSeries(w, answers(10, 0, 0));
    // An empty name still writes a file, named only by its extension.
    QCOMPARE(m_folder->read(QStringLiteral(".txt")), resultLine("8", "100", "07/03/2007"));
}

void TestSeriesEnd::refusedNameWritesNothing()
{
    ExerciseRig rig(QStringLiteral("../Léa"));
    rig.session.applyMenuEvent(MenuEvent::StartLoadFirst);
    ExerciseWindow *w = rig.open(1);
    playSeries(w, answers(0, 0, 10));
    // The name is refused through filenames::unsafeMessage on the full file name, shown as exactly
    // one error box.
    QCOMPARE(rig.fakes.boxes.errors(), QStringList{filenames::unsafeMessage(QStringLiteral("../Léa.txt"))});
    // Only the ten word lists are in the folder: nothing was written for the refused name.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files).size(), 10); // the ten lists, nothing else
    QVERIFY(!QFile::exists(QDir(m_folder->path()).filePath(QStringLiteral("../Léa.txt"))));
    QVERIFY(!menuItem(rig.startPage, QStringLiteral("mnuLectRésultElève"))->isEnabled());
    // The program goes on: "Autre élève" and the greeting as usual.
    QVERIFY(!w->controls().anotherPupilButton->isHidden());
    // A score of 0 gives Fin, and the refused write does not stop the greeting.
    QVERIFY(w->controls().finTimer->isActive());
}

void TestSeriesEnd::writeFailureIsReported()
{
    ExerciseRig rig;
    // A folder of that name: the result file cannot be opened.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Léa.txt")));
    ExerciseWindow *w = rig.open(1);
    playSeries(w, answers(10, 0, 0));
    QCOMPARE(rig.fakes.boxes.errors().size(), 1);
    QVERIFY2(rig.fakes.boxes.errors().first().contains(QStringLiteral("Léa.txt")),
             qPrintable(rig.fakes.boxes.errors().first()));
    // The error does not stop the greeting: 100 still starts the bravo timer.
    QVERIFY(w->controls().bravoTimer->isActive());
}

void TestSeriesEnd::pupilChangedDuringSeries()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    playSeries(w, answers(5, 0, 0));
    w->setPupilName(QStringLiteral("Tom")); // chosen in the pupil dialog meanwhile
    for (int trial = 0; trial < 5; ++trial)
        playTrial(w, Answer::Fast);
    QVERIFY(!m_folder->exists(QStringLiteral("Léa.txt")));
    // The name in effect at the tenth answer picks the file, not the name the series started with.
    QCOMPARE(m_folder->read(QStringLiteral("Tom.txt")), resultLine("1", "100", "07/03/2007"));
}

void TestSeriesEnd::closingDuringSeriesWritesNothing()
{
    TestFolder &folder = *m_folder;
    {
        ExerciseRig rig;
        QPointer<ExerciseWindow> w = rig.open(1);
        playSeries(w, answers(9, 0, 0));
        w->close();
        fixture::flushDeletes();
        QVERIFY(!w);
        // Closing before the tenth answer writes nothing, and the controller forgets the window,
        // so opening level 1 again builds a new one.
        QVERIFY(!rig.controller.window(1));
        QVERIFY(!folder.exists(QStringLiteral("Léa.txt")));
        // The level button builds a fresh window.
        ExerciseWindow *again = rig.open(1);
        QVERIFY(again);
        QCOMPARE(again->trialNumber(), 0);
        // The new window shows the list as loaded from the file, not one rearranged by the closed
        // window's draws.
        QCOMPARE(again->items(), fixture::items(1));
    }
    {
        ExerciseRig rig;
        QPointer<ExerciseWindow> w = rig.open(1);
        playSeries(w, answers(10, 0, 0));
        QTest::mouseClick(w->controls().closeButton, Qt::LeftButton);
        fixture::flushDeletes();
        QVERIFY(!w);
        // Closing after the series keeps the line that was already written.
        QCOMPARE(folder.read(QStringLiteral("Léa.txt")), resultLine("1", "100", "07/03/2007"));
    }
}

void TestSeriesEnd::anotherPupilAndRestart()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(1);
    const ExerciseControls &c = w->controls();
    QSignalSpy windowAsks(w, &ExerciseWindow::anotherPupilRequested);
    QSignalSpy controllerAsks(&rig.controller, &ExerciseController::anotherPupilRequested);
    rig.fakes.random.values << QList<double>(10, 0.0); // first series: lines 1 .. 10
    playSeries(w, answers(10, 0, 0));
    w->onBravoTimerTick();
    w->onBravoTimerTick();
    // Two ticks are counted here so the restart below can be seen resetting the counter to 0.
    QCOMPARE(w->bravoTicks(), 2);

    QTest::mouseClick(c.anotherPupilButton, Qt::LeftButton);
    QCOMPARE(windowAsks.size(), 1);
    QCOMPARE(controllerAsks.size(), 1);
    // The controller's signal carries the window that asked.
    QCOMPARE(controllerAsks.first().first().value<ExerciseWindow *>(), w);
    QVERIFY(c.anotherPupilButton->isHidden());
    QCOMPARE(w->trialNumber(), 0);
    QCOMPARE(c.trialNumberLabel->text(), QString());
    QCOMPARE(c.pointsLabel->text(), QString());
    // The window's pupil name is cleared, while the start page's current pupil below keeps "Léa".
    QCOMPARE(w->pupilName(), QString());
    QCOMPARE(c.progressBar->value(), 0);
    QVERIFY(!c.restartButton->isHidden());
    QCOMPARE(rig.session.currentPupil(), QStringLiteral("Léa")); // untouched
    QVERIFY(c.bravoTimer->isActive());                           // "Autre élève" leaves the Bravo timer running

    w->setPupilName(QStringLiteral("Tom"));
    // Line 2 of the file was stored at position 48 by the first series.
    rig.fakes.random.values << 47.5 / 49;
    QTest::mouseClick(c.restartButton, Qt::LeftButton);
    QVERIFY(c.restartButton->isHidden());
    QCOMPARE(c.progressBar->value(), 0);
    QCOMPARE(w->points(), 0);
    QCOMPARE(c.pointsLabel->text(), QStringLiteral("0"));
    QCOMPARE(w->trialNumber(), 1);
    QCOMPARE(c.trialNumberLabel->text(), QStringLiteral("1"));
    QVERIFY(!c.itemLabel->isHidden());
    QVERIFY(c.itemFrame->isHidden()); // no frame around the first item
    // Restart performs the first draw at once, so drawCount is already 1 and the display timer is
    // running.
    QCOMPARE(w->drawCount(), 1);
    QCOMPARE(w->currentItem(), QStringLiteral("mi")); // shown in the first series too
    QCOMPARE(w->bravoTicks(), 0);
    QVERIFY(!c.bravoTimer->isActive());
    QVERIFY(!c.finTimer->isActive());
    QVERIFY(c.displayTimer->isActive());
    QVERIFY(c.closeButton->isEnabled());
    QCOMPARE(w->pupilName(), QStringLiteral("Tom")); // not copied from the start page

    playTrial(w, Answer::Fast);
    QVERIFY(!c.itemFrame->isHidden()); // from the second trial on
    for (int trial = 2; trial <= 10; ++trial)
        playTrial(w, Answer::Slow);
    // One fast answer and nine slow ones give 10 + 9 × 5 = 55, written under the new name "Tom".
    QCOMPARE(m_folder->read(QStringLiteral("Tom.txt")), resultLine("1", " 55", "07/03/2007"));
}

void TestSeriesEnd::enterAtSeriesEndDoesNothing_data()
{
    // Empty means the key goes to the widget that had focus when the series ended, or to the
    // window itself.
    QTest::addColumn<QString>("focus"); // the control with the keyboard, or empty: where the series left it
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("afterAnotherPupil");

    QTest::newRow("where the series left it, Return") << QString() << int(Qt::Key_Return) << false;
    QTest::newRow("where the series left it, keypad Enter") << QString() << int(Qt::Key_Enter) << false;
    QTest::newRow("on Autre élève") << QStringLiteral("cmdNE") << int(Qt::Key_Return) << false;
    QTest::newRow("on Fermer") << QStringLiteral("cmdFermer") << int(Qt::Key_Return) << false;
    QTest::newRow("on Commencer, a pupil chosen") << QStringLiteral("cmdRecommencer") << int(Qt::Key_Enter) << true;
}

// Enter is the answer key: the pupil who presses it once too often after
// the tenth answer neither starts a series nor loses the window.
void TestSeriesEnd::enterAtSeriesEndDoesNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, afterAnotherPupil);

    ExerciseRig rig;
    ExerciseWindow *w = rig.open(2);
    QPointer<ExerciseWindow> alive(w);
    playSeries(w, answers(10, 0, 0));
    if (afterAnotherPupil) {
        w->onAnotherPupil();
        w->setPupilName(QStringLiteral("Paul"));
    }
    // Without a focused child, the key is sent to the window.
    QWidget *target = w->focusWidget() ? w->focusWidget() : w;
    if (!focus.isEmpty()) {
        target = w->findChild<QPushButton *>(focus);
        // Only a button that is shown and enabled can take the focus, so each named button must be
        // both.
        QVERIFY(target && target->isVisible() && target->isEnabled());
        target->setFocus();
    }
    const int trial = w->trialNumber();
    // Two presses, for a pupil who presses once too often and then again.
    QTest::keyClick(target, Qt::Key(key));
    QTest::keyClick(target, Qt::Key(key));

    QVERIFY(alive && w->isVisible());
    QCOMPARE(w->trialNumber(), trial);
    // The display timer runs only during a trial, so its being idle shows no new trial began.
    QVERIFY(!w->controls().displayTimer->isActive());
    // Commencer is visible only after "Autre élève", and even then Enter on it does not start a
    // series.
    QCOMPARE(w->controls().restartButton->isVisible(), afterAnotherPupil);
    // The file still holds the single line of the finished series.
    QCOMPARE(m_folder->read(QStringLiteral("Léa.txt")), resultLine("2", "100", "07/03/2007"));
}

void TestSeriesEnd::spacePressesAFocusedButton()
{
    ExerciseRig rig;
    ExerciseWindow *w = rig.open(2);
    playSeries(w, answers(10, 0, 0));
    // "Autre élève" on two lines.
    QVERIFY(saveSnapshot(w, QStringLiteral("exercise-level2-end")));
    // The window holds the keyboard itself: Space there presses nothing.
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Space);
    // The button is still shown, so the Space press on the window did not trigger it.
    QVERIFY(w->controls().anotherPupilButton->isVisible());
    // Tab to "Autre élève", Space: the buttons answer the keyboard.
    w->controls().anotherPupilButton->setFocus();
    QTest::keyClick(w->controls().anotherPupilButton, Qt::Key_Space);
    // Space on the focused button acts like a click: "Autre élève" hides itself and shows the
    // restart button.
    QVERIFY(!w->controls().anotherPupilButton->isVisible());
    QVERIFY(w->controls().restartButton->isVisible());
}

// QTEST_MAIN with QtWidgets creates the QApplication the windows and key events need.
QTEST_MAIN(TestSeriesEnd)
#include "tst_seriesend.moc"

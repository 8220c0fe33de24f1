/*
 * Writes word lists for the test folder and drives an ExerciseWindow through trials without real
 * time passing. Trials go forward only by calling the window's timer-tick slots directly, so every
 * step of a series happens in order and at once. playSeries calls onStart and then playTrial for
 * each answer, and playTrial first ticks the window until the answer box shows. ExerciseRig
 * connects a start page to an ExerciseController on a Session whose class and pupil it sets.
 */
#include "ExerciseFixture.h"

#include "core/LevelTable.h"
#include "core/WordListFile.h"
#include "exercise/ExerciseWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace fixture {

QStringList items(int level)
{
    // One row per level, indexed by level - 1, so level must be 1 to 10; each row gives the three
    // items that read like the level's real ones.
    static const char *const first[][3] = {
        {"la", "mi", "po"},
        {"bri", "cla", "tro"},
        {"lune", "table", "vache"},
        {"cartable", "tortue", "cheval"},
        {"école", "père", "garçon"},
        {"fenêtre", "château", "île"},
        {"Paris", "Marie", "Lyon"},
        {"le cartable", "une pomme", "mon chat"},
        {"un petit chat", "la grande maison", "le vélo rouge"},
        {"Le chat dort sur le lit.", "Papa lit le journal.", "Il pleut ce matin."},
    };
    QStringList list;
    for (const char *item : first[level - 1])
        list << QString::fromUtf8(item);
    for (int line = 4; line <= WordListFile::lineCount(level); ++line)
        list << QStringLiteral("%1-%2").arg(level).arg(line);
    return list;
}

void writeWordList(const TestFolder &folder, int level)
{
    folder.writeLines(WordListFile::fileName(level), items(level));
}

void writeAllWordLists(const TestFolder &folder)
{
    for (int level = 1; level <= levels::count; ++level)
        writeWordList(folder, level);
}

void type(QWidget *widget, const QString &text)
{
    // Each character goes as a press and a release with key code 0 and the character as text, so
    // the box receives accented letters too.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
}

void tickUntilAnswerBox(ExerciseWindow *w)
{
    // No timer runs: the slot is called until the tick count reaches showLimit, which is the
    // moment the answer box appears.
    while (w->displayTicks() < w->levelInfo().timing.showLimit)
        w->onDisplayTimerTick();
}

void playTrial(ExerciseWindow *w, Answer answer)
{
    tickUntilAnswerBox(w);
    if (answer == Answer::Slow) {
        // A slow answer waits further, until fastLimit, before it is typed.
        while (w->displayTicks() < w->levelInfo().timing.fastLimit)
            w->onDisplayTimerTick();
    }
    QLineEdit *box = w->controls().answerBox;
    // "#faux#" matches none of the fixture items, so it always counts as wrong.
    box->setText(answer == Answer::Wrong ? QStringLiteral("#faux#") : w->currentItem());
    QTest::keyClick(box, Qt::Key_Return);
    // Three feedback ticks end the verdict, so the next trial can begin.
    for (int tick = 0; tick < 3; ++tick)
        w->onFeedbackTimerTick();
}

void playSeries(ExerciseWindow *w, const QList<Answer> &answers)
{
    w->onStart();
    for (Answer a : answers)
        playTrial(w, a);
}

QList<Answer> answers(int fast, int slow, int wrong)
{
    QList<Answer> list;
    for (int i = 0; i < fast; ++i)
        list << Answer::Fast;
    for (int i = 0; i < slow; ++i)
        list << Answer::Slow;
    for (int i = 0; i < wrong; ++i)
        list << Answer::Wrong;
    return list;
}

void flushDeletes()
{
    // Runs the deleteLater calls that are pending without an event loop, so no timer can fire
    // meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fixture

// Members are built in their declaration order, fakes, session, startPage, controller, so the
// services and the session exist before the page and the controller take them.
ExerciseRig::ExerciseRig(const QString &pupil, const QString &className)
    : startPage(session)
    , controller(session, fakes.services(), &startPage)
{
    // A level button then goes through the controller's showLevel, as it does in the application.
    QObject::connect(&startPage, &StartPage::levelRequested, &controller, &ExerciseController::showLevel);
    session.setCurrentClass(className);
    session.setCurrentPupil(pupil);
}

ExerciseWindow *ExerciseRig::open(int level)
{
    controller.showLevel(level);
    // Null when showLevel refused the level, for example because its word list is missing.
    return controller.window(level);
}

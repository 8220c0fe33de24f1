#pragma once

#include "FakeServices.h"
#include "TestFolder.h"
#include "app/StartPage.h"
#include "core/Session.h"
#include "exercise/ExerciseController.h"

#include <QStringList>

class ExerciseWindow;

// A pupil's way through one trial.
enum class Answer {
    Fast,  // the exact item, at the first moment the answer box is there
    Slow,  // the exact item, once the display timer reached fastLimit
    Wrong, // a text that is not the item
};

namespace fixture {

// K distinct items for a level; items 1 to 3 read like the level's real
// items so the snapshots look right, the others are "<level>-<line>".
QStringList items(int level);
// Writes Fichier<level>.txt (K lines, CR LF) into the current folder.
void writeWordList(const TestFolder &folder, int level);
void writeAllWordLists(const TestFolder &folder);

// Types text key by key, accented letters included (QTest::keyClicks
// knows only ASCII).
void type(QWidget *widget, const QString &text);

// Ticks the display timer until the answer box shows.
void tickUntilAnswerBox(ExerciseWindow *w);
// One whole trial: item shown, answer typed and Enter, verdict over.
void playTrial(ExerciseWindow *w, Answer answer);
// onCommencer, then the given answers (10 of them end the series).
void playSeries(ExerciseWindow *w, const QList<Answer> &answers);
QList<Answer> answers(int fast, int slow, int wrong);

// Deletes the windows whose close is pending, without running timers.
void flushDeletes();

} // namespace fixture

// A start page with a class and a pupil, fake seams and the controller.
struct ExerciseRig
{
    explicit ExerciseRig(const QString &pupil = QStringLiteral("Léa"),
                         const QString &className = QStringLiteral("CE1"));

    ExerciseWindow *open(int level); // through the level button's slot

    FakeServices fakes;
    Session session;
    StartPage startPage;
    ExerciseController controller;
};

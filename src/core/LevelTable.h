#pragma once

#include "platform/Twips.h"

#include <QString>

#include <array>

// How many levels there are and how long a series is. Every table, loop and
// text of the program is sized from these two.
namespace levels {
inline constexpr int count = 10;
}
namespace series {
inline constexpr int trials = 10;
inline constexpr int fastPoints = 10; // an exact copy within the level's fast time
inline constexpr int slowPoints = 5;  // an exact copy after it
inline constexpr int maxScore = trials * fastPoints;
inline constexpr int bravoScore = 90; // frmBravo from this score on, frmFin below
} // namespace series

// Every fact about a level, one row each: what the start page shows of it,
// its exercise window, its timings, its word list, the shape its items must
// have and how the editor pages it.

enum class Instruction {
    None,
    Syllable,
    Word
};

// The shape of a level's items, judged by the word-list checker.
enum class ItemKind {
    Syllable,     // exactly minLength lowercase letters, one of them a vowel
    PlainWord,    // lowercase letters without accent, minLength..maxLength letters (0: no upper bound)
    AccentedWord, // one lowercase word holding one of `letters`, none of `otherLetters`
    ProperName,   // a capital first, letters joined by hyphens, spaces or apostrophes
    NounGroup,    // minLength..maxLength words, a determiner first, agreeing in gender and number
    Sentence,     // a capital first, a full stop last
};

struct ItemRule
{
    ItemKind kind;
    int minLength;
    int maxLength;
    bool hyphens;             // PlainWord: "porte-manteau" is one word
    const char *letters;      // AccentedWord: at least one of these
    const char *otherLetters; // AccentedWord: none of these (they belong to another level)
};

// The level's row of the start page: a button and a label.
struct StartPageRow
{
    int buttonTop;
    const char *labelName;
    int labelTop;
    const char *labelText;
};

// The level's exercise window.
struct ExerciseLayout
{
    const char *windowName;
    TwipsRect itemBox;     // lblMotDép and Shape1
    TwipsRect answerBox;   // txtMotFin
    TwipsRect answerFrame; // Shape2
    int startButtonLeft, startButtonTop;
    int progressLeft;
    bool smallFonts; // Times New Roman 24 bold in both boxes (sentences)
};

// The timer ticks of a trial.
struct Timing
{
    int displayPeriod; // ms between display-timer ticks
    int showLimit;     // the item is visible while displayTicks < showLimit
    int fastLimit;     // fastPoints while displayTicks < fastLimit
};

// How the editor shows the level's list: pages of boxesPerPage boxes, laid
// out in columns of rowsPerColumn boxes. Page windows are named
// pagePrefix + page number, or pagePrefix alone for a level of one page.
struct EditorPaging
{
    int boxesPerPage;
    const char *pagePrefix;
    const char *caption; // window caption, runs of spaces included
    const char *rule;    // Label2: what the items of the level must be
    int boxWidth, boxHeight;
    int gridLeft, gridTop; // box 0
    int rowsPerColumn;
    int rowStep;
    TwipsRect levelLabel; // lblNiveau
};

struct LevelInfo
{
    int level;
    const char *caption; // the task, also the print title
    Instruction instruction;
    int listSize; // the word list's lines, read and written
    Timing timing;
    StartPageRow startPage;
    ExerciseLayout window;
    ItemRule items;
    EditorPaging editor;
};

namespace levels {

const LevelInfo &info(int level); // 1 .. count
const std::array<LevelInfo, count> &all();

inline QString caption(int level)
{
    return QString::fromUtf8(info(level).caption);
}
inline QString levelLabel(int level)
{
    return QStringLiteral("Niveau %1").arg(level);
}

// The editor pages of a level.
constexpr int pagesOf(const LevelInfo &row)
{
    return (row.listSize + row.editor.boxesPerPage - 1) / row.editor.boxesPerPage;
}

extern const char *const syllableInstruction;
extern const char *const wordInstruction;

} // namespace levels

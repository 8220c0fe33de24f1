#pragma once

#include "platform/Twips.h"

#include <QString>

#include <array>

// The ten levels as data: every window, list and timing that differs between
// levels is a column of this table.

enum class Instruction { None, Syllable, Word };


struct LevelInfo
{
    int level;
    const char *windowName;   // objectName of the exercise window
    const char *caption;      // the task, also the print title
    Instruction instruction;
    int listSize;             // lines read from the word list
    int displayPeriod;        // ms between display-timer ticks
    int showLimit;            // the item is visible while displayTicks < showLimit
    int fastLimit;            // 10 points while displayTicks < fastLimit
    TwipsRect itemBox;        // lblMotDép and Shape1
    TwipsRect answerBox;      // txtMotFin
    TwipsRect answerFrame;    // Shape2
    int commencerLeft, commencerTop;
    int progressLeft;
    bool smallFonts;          // level 10: Times New Roman 24 bold in both boxes
    // The start page's row for this level.
    int startButtonTop;
    const char *startLabelName;
    int startLabelTop;
    const char *startLabelText;
};

namespace levels {

constexpr int count = 10;

const LevelInfo &info(int level); // 1 .. 10
const std::array<LevelInfo, count> &all();

inline QString caption(int level) { return QString::fromUtf8(info(level).caption); }
inline QString levelLabel(int level) { return QStringLiteral("Niveau %1").arg(level); }

extern const char *const syllableInstruction;
extern const char *const wordInstruction;

} // namespace levels

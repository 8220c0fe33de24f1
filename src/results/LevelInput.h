#pragma once

#include "core/LevelTable.h"

#include <QString>

#include <optional>

// The level typed into the print command's input box. The box asks again
// until the text reads as a number from 1 to 10; the text itself, unchanged,
// then picks the title and the lines, so "4.5" or "04" pass the box but name
// no level.
namespace levelinput {

// Blanks and tabs anywhere are dropped; the value is the longest leading
// decimal number (sign, digits, decimal point, exponent); no number reads as 0.
double readNumber(const QString &text);

inline bool isAccepted(const QString &text)
{
    const double value = readNumber(text);
    return value >= 1 && value <= levels::count;
}

// The print title of a level text: "1" .. "10" exactly, nothing else.
std::optional<QString> title(const QString &levelText);

} // namespace levelinput

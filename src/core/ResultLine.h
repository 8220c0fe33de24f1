#pragma once

#include <QDate>
#include <QString>

// One finished series in a pupil's result file:
// 3 blanks, level, 8 blanks, score padded to 3 (but 0 and 5 take 2),
// 9 blanks, dd/mm/yyyy. The line end is the file's business.
namespace resultline {

QString format(int level, int points, const QDate &date);

// The text from column 4 up to the next blank: "1" .. "10".
QString levelField(const QString &line);

// Lines are selected by the level text exactly as typed: "04" or " 4"
// select nothing, and "1" never selects level 10.
inline bool matchesLevel(const QString &line, const QString &levelText)
{
    return levelField(line) == levelText;
}

} // namespace resultline

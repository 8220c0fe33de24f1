#pragma once

#include "TestFolder.h"
#include "core/ResultLine.h"

#include <QDate>
#include <QStringList>

// Class CM1 with Paul and Léa (in that order in its pupil list), results of
// levels 1, 4 and 10 mixed, so that "1" must not pick level 10.
namespace fixtures {

inline QString line(int level, int points, int day, int month, int year = 2007)
{
    return resultline::format(level, points, QDate(year, month, day));
}

inline QStringList paulLines()
{
    return {line(4, 85, 7, 3), line(1, 50, 8, 3), line(10, 100, 25, 12), line(4, 90, 9, 3)};
}

inline QStringList leaLines()
{
    return {line(10, 5, 1, 1, 2008), line(4, 0, 3, 11), line(1, 100, 14, 7)};
}

inline QStringList linesOfLevel(const QStringList &lines, int level)
{
    QStringList kept;
    for (const QString &l : lines) {
        if (resultline::levelField(l) == QString::number(level))
            kept << l;
    }
    return kept;
}

inline void writeCm1(const TestFolder &folder)
{
    folder.writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CE2"), QStringLiteral("CM1")});
    folder.writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Paul"), QStringLiteral("Léa")});
    folder.writeLines(QStringLiteral("Paul.txt"), paulLines());
    folder.writeLines(QStringLiteral("Léa.txt"), leaLines());
}

} // namespace fixtures

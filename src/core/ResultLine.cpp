/*
 * Builds and reads back the fixed-column result line; levelField relies on every level starting at
 * column 4, after format's three blanks.
 */
#include "ResultLine.h"

namespace resultline {

QString format(int level, int points, const QDate &date)
{
    QString line = QStringLiteral("   ") + QString::number(level) + QString(8, QLatin1Char(' '));
    // Scores under 100 get one extra blank: 85 gives " 85" and 5 gives " 5".
    if (points < 100)
        line += QLatin1Char(' ');
    line += QString::number(points) + QString(9, QLatin1Char(' '));
    line += QStringLiteral("%1/%2/%3")
                .arg(date.day(), 2, 10, QLatin1Char('0'))
                .arg(date.month(), 2, 10, QLatin1Char('0'))
                .arg(date.year(), 4, 10, QLatin1Char('0'));
    return line;
}

QString levelField(const QString &line)
{
    if (line.size() < 4)
        return {};
    // The search starts at index 3: in "   10 ..." the blank at 5 gives "10"; with no blank, the
    // rest of the line is the level.
    const qsizetype blank = line.indexOf(QLatin1Char(' '), 3);
    return line.mid(3, blank < 0 ? -1 : blank - 3);
}

} // namespace resultline

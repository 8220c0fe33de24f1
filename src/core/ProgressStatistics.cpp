/*
 * Groups a pupil's series by level for the progress chart, numbering each series by its place in
 * the whole list so all levels share one axis. Each level played keeps its scores, its best and
 * last score, the date of its last series and the average of its last five scores.
 */
#include "ProgressStatistics.h"

#include "core/LevelTable.h"

#include <algorithm>
#include <array>

ProgressStatistics::ProgressStatistics(const QList<ResultFile::Series> &series)
    : m_seriesCount(int(series.size()))
{
    std::array<Level, levels::count> byLevel;
    for (int i = 0; i < int(series.size()); ++i) {
        const ResultFile::Series &s = series.at(i);
        // The row index is level minus one, so every series must carry a level from 1 to
        // levels::count.
        Level &row = byLevel[std::size_t(s.level - 1)];
        row.scores.append({i + 1, s.points});
        row.best = std::max(row.best, s.points);
        // Later series overwrite earlier ones, so last and lastDate are those of the latest series
        // of that level in file order.
        row.last = s.points;
        row.lastDate = s.date;
    }
    for (int level = 1; level <= levels::count; ++level) {
        Level row = byLevel[std::size_t(level - 1)];
        if (row.scores.isEmpty())
            continue;
        row.level = level;
        row.title = levelTitle(level);
        // With seven scores, from is 2 and the last five are averaged; with three, from is 0 and
        // all three are divided by 3. Empty rows were skipped, so the divisor is never zero.
        const qsizetype from = std::max<qsizetype>(0, row.scores.size() - 5);
        int sum = 0;
        for (qsizetype i = from; i < row.scores.size(); ++i)
            sum += row.scores.at(i).second;
        row.lastFiveAverage = double(sum) / double(row.scores.size() - from);
        m_levels.append(row);
    }
}

QString ProgressStatistics::levelTitle(int level)
{
    return levels::levelLabel(level) + QStringLiteral(" — ") + levels::caption(level);
}

#pragma once

#include "ResultFile.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

// What the progress chart shows of one pupil's results: for every level
// played, the scores in file order and a few figures. Series are numbered
// 1, 2, 3 ... in file order across all levels, so the lines of two levels
// share one time axis.
class ProgressStatistics
{
public:
    struct Level
    {
        int level = 0;
        QString title;                     // "Niveau 4 — Ecrire un mot ..."
        QList<std::pair<int, int>> scores; // (series number, score), file order
        int best = 0;
        int last = 0;
        double lastFiveAverage = 0; // of the last five series (or fewer)
        QDate lastDate;
        int seriesCount() const { return int(scores.size()); }
    };

    explicit ProgressStatistics(const QList<ResultFile::Series> &series);

    const QList<Level> &levels() const { return m_levels; } // levels played, in level order
    int seriesCount() const { return m_seriesCount; }
    bool isEmpty() const { return m_seriesCount == 0; }

    static QString levelTitle(int level);

private:
    QList<Level> m_levels;
    int m_seriesCount = 0;
};

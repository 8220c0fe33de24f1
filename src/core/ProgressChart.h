#pragma once

class ProgressStatistics;
class QWidget;

// The seam that draws the progress chart of a pupil (Qt Charts in the
// program). The chart is built only when its window opens.
class ProgressChart
{
public:
    virtual ~ProgressChart() = default;
    // A chart view of the statistics, child of parent; the caller places
    // it. nullptr when the chart cannot be drawn.
    virtual QWidget *create(const ProgressStatistics &statistics, QWidget *parent) = 0;
};

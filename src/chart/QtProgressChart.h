#pragma once

#include "core/ProgressChart.h"

// The progress chart on Qt Charts: one line per level played, the 90-point
// line of the Bravo window, and a legend under the plot.
class QtProgressChart : public ProgressChart
{
public:
    QWidget *create(const ProgressStatistics &statistics, QWidget *parent) override;
};

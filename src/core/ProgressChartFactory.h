#pragma once

#include "core/ProgressChart.h"

#include <QtPlugin>

#include <memory>

// What the chart plugin gives the program: the progress chart on Qt Charts,
// which the start-up does not load.
class ProgressChartFactory
{
public:
    virtual ~ProgressChartFactory() = default;
    virtual std::unique_ptr<ProgressChart> createProgressChart() = 0;
};

#define ProgressChartFactory_iid "org.scriboline.ProgressChartFactory/1.0"
Q_DECLARE_INTERFACE(ProgressChartFactory, ProgressChartFactory_iid)

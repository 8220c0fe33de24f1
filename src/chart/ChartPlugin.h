#pragma once

#include "core/ProgressChartFactory.h"

#include <QObject>

// The plugin that the program loads the first time a progress chart is drawn.
class ChartPlugin : public QObject, public ProgressChartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ProgressChartFactory_iid)
    Q_INTERFACES(ProgressChartFactory)
public:
    std::unique_ptr<ProgressChart> createProgressChart() override;
};

/*
 * Creates the Qt Charts progress chart behind the plugin's factory interface.
 */
#include "ChartPlugin.h"

#include "QtProgressChart.h"

std::unique_ptr<ProgressChart> ChartPlugin::createProgressChart()
{
    return std::make_unique<QtProgressChart>();
}

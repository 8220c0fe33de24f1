#pragma once

#include "PluginLoader.h"
#include "core/ProgressChart.h"

#include <memory>

class MessageBoxes;

// The progress chart of the program: loads the chart plugin (Qt Charts) the
// first time a chart is drawn. Without the plugin the progress window shows
// its table without the chart, and says why once it is on screen.
class LazyProgressChart : public ProgressChart
{
public:
    LazyProgressChart(const QString &pluginFolder, MessageBoxes &boxes);
    ~LazyProgressChart() override;

    QWidget *create(const ProgressStatistics &statistics, QWidget *parent) override;

    const PluginLoader &plugin() const { return m_plugin; }

private:
    PluginLoader m_plugin;
    MessageBoxes &m_boxes;
    std::unique_ptr<ProgressChart> m_chart;
};

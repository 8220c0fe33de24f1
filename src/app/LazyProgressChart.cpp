#include "LazyProgressChart.h"

#include "core/ProgressChartFactory.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"

#include <QTimer>
#include <QWidget>

LazyProgressChart::LazyProgressChart(const QString &pluginFolder, MessageBoxes &boxes)
    : m_plugin(pluginFolder, QStringLiteral("chart"))
    , m_boxes(boxes)
{
}

LazyProgressChart::~LazyProgressChart() = default;

QWidget *LazyProgressChart::create(const ProgressStatistics &statistics, QWidget *parent)
{
    if (!m_plugin.tried()) {
        if (ProgressChartFactory *factory = m_plugin.as<ProgressChartFactory>()) {
            m_chart = factory->createProgressChart();
            m_plugin.markReady();
        }
    }
    if (m_chart)
        return m_chart->create(statistics, parent);
    // The window is still being built: the box comes once it is shown, and
    // not at all if it is gone by then.
    QTimer::singleShot(0, parent, [boxes = &m_boxes, parent, text = messages::chartPartMissing(m_plugin.filePath())] {
        boxes->error(parent, text);
    });
    return nullptr;
}

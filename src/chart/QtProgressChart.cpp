#include "QtProgressChart.h"

#include "core/LevelTable.h"
#include "core/ProgressStatistics.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>
#include <QResizeEvent>
#include <QValueAxis>

namespace {

// The level titles are long: an attached legend would cut them, so it sits
// under the plot, one title a line, and follows the view's size.
class ProgressChartView : public QChartView
{
public:
    ProgressChartView(QChart *chart, int legendLines, QWidget *parent)
        : QChartView(chart, parent)
        , m_legendHeight(26.0 * legendLines + 12)
    {
        QLegend *legend = chart->legend();
        legend->detachFromChart();
        legend->setAlignment(Qt::AlignLeft);
        legend->setFont(fonts::font(fonts::timesNewRoman, 9));
        legend->setBackgroundVisible(false);
        chart->setMargins(QMargins(4, 4, 8, int(m_legendHeight)));
        // The view follows its window's size, but keeps room for a plot
        // above the legend.
        setMinimumSize(240, int(m_legendHeight) + 160);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QChartView::resizeEvent(event);
        const qreal width = event->size().width();
        const qreal height = event->size().height();
        chart()->resize(width, height);
        chart()->legend()->setGeometry(QRectF(40, height - m_legendHeight, width - 50, m_legendHeight));
        spaceScoreLabels(height);
    }

private:
    // Qt Charts elides the score labels ("…") that have no room: on a low
    // plot, a label every 20 or 25 points rather than every 10.
    void spaceScoreLabels(qreal height)
    {
        const QList<QAbstractAxis *> axes = chart()->axes(Qt::Vertical);
        auto *scores = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
        if (!scores)
            return;
        const qreal line = QFontMetricsF(scores->labelsFont()).height();
        // What the legend, the series axis with its title and the margins leave.
        const qreal plot = height - m_legendHeight - 3 * line - 16;
        int step = 10;
        for (int candidate : {10, 20, 25, 50}) {
            step = candidate;
            if ((series::maxScore / step + 1) * line * 1.4 <= plot)
                break;
        }
        scores->setTickInterval(step);
    }

    qreal m_legendHeight;
};

// 1, 5, 10, then 1, 2 or 5 times a power of ten: about ten numbered ticks
// however many series a pupil has played (thousands, after years).
double tickInterval(int last)
{
    if (last <= 10)
        return 1;
    if (last <= 50)
        return 5;
    double step = 10;
    while (last / step > 12) {
        for (const double factor : {2.0, 2.5, 2.0}) {
            step *= factor;
            if (last / step <= 12)
                break;
        }
    }
    return step;
}

} // namespace

QWidget *QtProgressChart::create(const ProgressStatistics &statistics, QWidget *parent)
{
    auto *chart = new QChart;
    chart->setBackgroundRoundness(0);

    auto *axisX = new QValueAxis;
    const int last = std::max(statistics.seriesCount(), 2);
    axisX->setRange(1, last);
    axisX->setLabelFormat(QStringLiteral("%d"));
    axisX->setTickType(QValueAxis::TicksDynamic);
    axisX->setTickAnchor(1);
    axisX->setTickInterval(tickInterval(last));
    axisX->setTitleText(QStringLiteral("Séries, de la plus ancienne à la plus récente"));
    auto *axisY = new QValueAxis;
    // A little room above the best score, so it and its label show whole.
    axisY->setRange(0, series::maxScore + 4);
    axisY->setTickType(QValueAxis::TicksDynamic);
    axisY->setTickAnchor(0);
    axisY->setTickInterval(10);
    axisY->setLabelFormat(QStringLiteral("%d"));
    axisY->setTitleText(QStringLiteral("Score sur %1").arg(series::maxScore));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    auto attach = [&](QLineSeries *series) {
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    };
    // The Bravo window greets 90 points or more.
    auto *bravo = new QLineSeries;
    bravo->setName(QStringLiteral("Bravo : %1 points").arg(series::bravoScore));
    bravo->append(1, series::bravoScore);
    bravo->append(last, series::bravoScore);
    bravo->setPen(QPen(colors::rgb(255, 0, 0), 1.5, Qt::DashLine));
    attach(bravo);
    for (const ProgressStatistics::Level &level : statistics.levels()) {
        auto *series = new QLineSeries;
        series->setName(level.title);
        QList<QPointF> points;
        points.reserve(level.scores.size());
        for (const auto &[number, score] : level.scores)
            points.append(QPointF(number, score));
        series->replace(points); // in one go: one signal, not one a point
        // A level played once is still seen; thousands of dots would hide the line.
        series->setPointsVisible(points.size() <= 200);
        attach(series);
    }

    auto *view = new ProgressChartView(chart, int(statistics.levels().size()) + 1, parent);
    view->setObjectName(QStringLiteral("chtProgrès"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

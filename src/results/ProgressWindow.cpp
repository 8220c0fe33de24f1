/*
 * Shows the current pupil's progress: a table of figures per level, beside a chart made by the
 * optional chart service. load() locks the page, reads the pupil's result file and builds
 * ProgressStatistics from the series read. It fills the table, then shows either the chart or a
 * "no result yet" label, plus a note when lines were skipped. An unreadable file is reported but
 * the window still opens with whatever was read. fitScreen() sizes the window to its design size
 * within the screen's free area.
 */
#include "ProgressWindow.h"
#include "platform/Messages.h"

#include "core/LevelTable.h"
#include "core/ProgressChart.h"
#include "core/ProgressStatistics.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The size the window opens with when the screen has room for it.
constexpr int kWidthTwips = 13800;
// Both design sizes go through twips::size before use.
constexpr int kHeightTwips = 7620;
// Room left on the screen for the window manager's frame and title.
const QSize kFrameAllowance(16, 48);

// Enabled only, so cells are neither selectable nor editable.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

ProgressWindow::ProgressWindow(Session &session, QWidget *startPage, const Services &services)
    : PageLockWindow(startPage)
    , m_session(session)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmProgrèsElève"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Unlike the windows of the design, this one can be resized: a chart
    // drawn for a large screen must also fit a small one, or one whose
    // desktop is scaled.
    windowstyle::setFrame(this, windowstyle::Frame::ResizableNoClose);
    windowstyle::setBackground(this, colors::rgb(128, 255, 128));
    setFont(fonts::font(fonts::timesNewRoman, 12));
    setupControls();
    load();
    fitScreen();
    windowstyle::centreOnScreen(this);
}

void ProgressWindow::fitScreen()
{
    // The design size is raised to the layout's minimum, then capped by the screen's free area
    // less the frame allowance.
    QSize size = twips::size(kWidthTwips, kHeightTwips).expandedTo(minimumSizeHint());
    // Before the window is shown it may have no screen yet, so the primary screen is used.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        size = size.boundedTo(screen->availableGeometry().size() - kFrameAllowance);
    // Expanding again lets the layout minimum win over a screen too small for it; the window may
    // then exceed the screen.
    resize(size.expandedTo(minimumSizeHint()));
}

// The chart takes what the window does not need for the table of figures
// and the button beside it.
void ProgressWindow::setupControls()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(twips::px(180), twips::px(180), twips::px(180), twips::px(180));
    layout->setSpacing(twips::px(150));
    m_chartColumn = new QVBoxLayout;
    // Stretch 1 on the chart column and none on the side column gives all spare width to the
    // chart.
    layout->addLayout(m_chartColumn, 1);
    auto *side = new QVBoxLayout;
    layout->addLayout(side);

    m_noResultLabel =
        windowstyle::addLabel(this, QStringLiteral("lblPasDeRésultat"), QStringLiteral("Pas encore de résultat."), 0, 0,
                              0, 0, fonts::font(fonts::timesNewRoman, 18, true), colors::rgb(0, 0, 255));
    m_noResultLabel->setAlignment(Qt::AlignCenter);
    m_noResultLabel->setWordWrap(true);
    m_noResultLabel->hide();
    // The label and any chart share the chart column; the label stays hidden unless there are no
    // results.
    m_chartColumn->addWidget(m_noResultLabel, 1);

    m_levelTable = new QTableWidget(0, 6, this);
    m_levelTable->setObjectName(QStringLiteral("tblNiveaux"));
    m_levelTable->setFont(fonts::font(fonts::timesNewRoman, 9));
    m_levelTable->setHorizontalHeaderLabels({QStringLiteral("Niveau"), QStringLiteral("Séries"),
                                             QStringLiteral("Meilleur"), QStringLiteral("Dernier"),
                                             QStringLiteral("Moy. 5"), QStringLiteral("Date")});
    m_levelTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row height of 22 is also the unit in the minimum height set in fillTable.
    m_levelTable->verticalHeader()->setDefaultSectionSize(22);
    // Header items 4 and 5 are the "Moy. 5" and "Date" columns set just above.
    m_levelTable->horizontalHeaderItem(4)->setToolTip(QStringLiteral("Moyenne des cinq dernières séries"));
    m_levelTable->horizontalHeaderItem(5)->setToolTip(QStringLiteral("Date de la dernière série"));
    m_levelTable->horizontalHeader()->setFont(fonts::font(fonts::timesNewRoman, 9, true));
    m_levelTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_levelTable->verticalHeader()->hide();
    m_levelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_levelTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_levelTable->setFocusPolicy(Qt::NoFocus);
    m_levelTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    side->addWidget(m_levelTable);

    m_skippedLinesLabel =
        windowstyle::addLabel(this, QStringLiteral("lblLignesIgnorées"), QString(), 0, 0, 0, 0,
                              fonts::font(fonts::timesNewRoman, 9, false, true), colors::rgb(64, 64, 64));
    m_skippedLinesLabel->setWordWrap(true);
    side->addWidget(m_skippedLinesLabel);
    // The stretch pushes the close button to the bottom of the side column.
    side->addStretch(1);

    m_closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    m_closeButton->setObjectName(QStringLiteral("cmdFermer"));
    m_closeButton->setFixedSize(twips::size(1455, 495));
    m_closeButton->setFont(fonts::font(fonts::timesNewRoman, 15.75));
    m_closeButton->setAutoDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &ProgressWindow::onClose);
    side->addWidget(m_closeButton, 0, Qt::AlignHCenter);
    m_closeButton->setFocus();
}

void ProgressWindow::load()
{
    // The page is locked before any file is read, so a read error message comes from an already
    // locked page.
    lockPage();
    const QString pupil = m_session.currentPupil();
    const QString className = m_session.currentClass();
    setWindowTitle(QStringLiteral("Progrès de ") + pupil + QStringLiteral("     ") + className);

    const ResultFile::SeriesList read = ResultFile(pupil).readSeries();
    // The error is shown, but the window goes on with the series that were read, and may be empty.
    if (read.exists && !read.ok)
        m_services.boxes->error(this, read.error);
    const ProgressStatistics statistics(read.series);
    fillTable(statistics);
    // The chart is not made at all when there are no statistics; the label replaces it.
    if (statistics.isEmpty())
        m_noResultLabel->show();
    else
        showChart(statistics);
    if (read.skippedLines > 0) {
        m_skippedLinesLabel->setText(messages::unreadResultLines(read.skippedLines));
    }
}

void ProgressWindow::showChart(const ProgressStatistics &statistics)
{
    // With no chart service, or a service that returns no view, the chart column stays empty.
    QWidget *view = m_services.charts ? m_services.charts->create(statistics, this) : nullptr;
    if (!view)
        return;
    // Stretch 1 lets the chart take the column's height beside the hidden label.
    m_chartColumn->addWidget(view, 1);
    view->show();
}

void ProgressWindow::fillTable(const ProgressStatistics &statistics)
{
    const QLocale french(QLocale::French, QLocale::France);
    m_levelTable->setRowCount(int(statistics.levels().size()));
    int row = 0;
    for (const ProgressStatistics::Level &level : statistics.levels()) {
        QTableWidgetItem *first = cell(QString::number(level.level));
        first->setToolTip(level.title);
        m_levelTable->setItem(row, 0, first);
        m_levelTable->setItem(row, 1, cell(QString::number(level.seriesCount())));
        m_levelTable->setItem(row, 2, cell(QString::number(level.best)));
        m_levelTable->setItem(row, 3, cell(QString::number(level.last)));
        // The French locale gives a decimal comma: an average of 12.5 shows as "12,5".
        m_levelTable->setItem(row, 4, cell(french.toString(level.lastFiveAverage, 'f', 1)));
        m_levelTable->setItem(row, 5, cell(level.lastDate.toString(QStringLiteral("dd/MM/yyyy"))));
        ++row;
    }
    // As wide as its columns, which never scroll sideways; a vertical
    // scroll bar when the window is too low for all the rows.
    m_levelTable->resizeColumnsToContents();
    // The width counts both frame edges and the vertical scroll bar, which can appear, plus every
    // column's size.
    int width = 2 * m_levelTable->frameWidth() + m_levelTable->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_levelTable->columnCount(); ++column)
        width += m_levelTable->horizontalHeader()->sectionSize(column);
    m_levelTable->setFixedWidth(width);
    // At least the header and three rows of 22 pixels stay visible, plus both frame edges.
    m_levelTable->setMinimumHeight(m_levelTable->horizontalHeader()->height() + 3 * 22
                                   + 2 * m_levelTable->frameWidth());
}

void ProgressWindow::onClose()
{
    close();
}

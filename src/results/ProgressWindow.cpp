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

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace {

const TwipsRect kChartArea{180, 180, 8520, 6780};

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
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, 13800, 7620);
    windowstyle::setBackground(this, colors::rgb(128, 255, 128));
    setFont(fonts::font(fonts::timesNewRoman, 12));
    setupControls();
    load();
    windowstyle::centreOnScreen(this);
}

void ProgressWindow::setupControls()
{
    m_noResultLabel =
        windowstyle::addLabel(this, QStringLiteral("lblPasDeRésultat"), QStringLiteral("Pas encore de résultat."),
                              kChartArea.left, kChartArea.top, kChartArea.width, kChartArea.height,
                              fonts::font(fonts::timesNewRoman, 18, true), colors::rgb(0, 0, 255));
    m_noResultLabel->setAlignment(Qt::AlignCenter);
    m_noResultLabel->hide();

    m_levelTable = new QTableWidget(0, 6, this);
    m_levelTable->setObjectName(QStringLiteral("tblNiveaux"));
    m_levelTable->setGeometry(twips::rect(8850, 180, 4770, 3900));
    m_levelTable->setFont(fonts::font(fonts::timesNewRoman, 9));
    m_levelTable->setHorizontalHeaderLabels({QStringLiteral("Niveau"), QStringLiteral("Séries"),
                                             QStringLiteral("Meilleur"), QStringLiteral("Dernier"),
                                             QStringLiteral("Moy. 5"), QStringLiteral("Date")});
    m_levelTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_levelTable->verticalHeader()->setDefaultSectionSize(22);
    m_levelTable->horizontalHeaderItem(4)->setToolTip(QStringLiteral("Moyenne des cinq dernières séries"));
    m_levelTable->horizontalHeaderItem(5)->setToolTip(QStringLiteral("Date de la dernière série"));
    m_levelTable->horizontalHeader()->setFont(fonts::font(fonts::timesNewRoman, 9, true));
    m_levelTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_levelTable->horizontalHeader()->setStretchLastSection(true);
    m_levelTable->verticalHeader()->hide();
    m_levelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_levelTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_levelTable->setFocusPolicy(Qt::NoFocus);

    m_skippedLinesLabel =
        windowstyle::addLabel(this, QStringLiteral("lblLignesIgnorées"), QString(), 8850, 4200, 4770, 600,
                              fonts::font(fonts::timesNewRoman, 9, false, true), colors::rgb(64, 64, 64));
    m_skippedLinesLabel->setWordWrap(true);

    m_closeButton = new QPushButton(QStringLiteral("&Fermer"), this);
    m_closeButton->setObjectName(QStringLiteral("cmdFermer"));
    m_closeButton->setGeometry(twips::rect(10523, 6465, 1455, 495));
    m_closeButton->setFont(fonts::font(fonts::timesNewRoman, 15.75));
    m_closeButton->setAutoDefault(true);
    connect(m_closeButton, &QPushButton::clicked, this, &ProgressWindow::onClose);
    m_closeButton->setFocus();
}

void ProgressWindow::load()
{
    lockPage();
    const QString pupil = m_session.currentPupil();
    const QString className = m_session.currentClass();
    setWindowTitle(QStringLiteral("Progrès de ") + pupil + QStringLiteral("     ") + className);

    const ResultFile::SeriesList read = ResultFile(pupil).readSeries();
    if (read.exists && !read.ok)
        m_services.boxes->error(this, read.error);
    const ProgressStatistics statistics(read.series);
    fillTable(statistics);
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
    QWidget *view = m_services.charts ? m_services.charts->create(statistics, this) : nullptr;
    if (!view)
        return;
    view->setGeometry(twips::rect(kChartArea));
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
        m_levelTable->setItem(row, 4, cell(french.toString(level.lastFiveAverage, 'f', 1)));
        m_levelTable->setItem(row, 5, cell(level.lastDate.toString(QStringLiteral("dd/MM/yyyy"))));
        ++row;
    }
}

void ProgressWindow::onClose()
{
    close();
}

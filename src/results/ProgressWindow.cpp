#include "ProgressWindow.h"

#include "core/ProgressChart.h"
#include "core/ProgressStatistics.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "core/LevelTable.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Twips.h"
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
    : PageLockWindow(startPage), m_session(session), m_services(services)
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
    m_lblPasDeResultat = windowstyle::addLabel(this, QStringLiteral("lblPasDeRésultat"),
                                               QStringLiteral("Pas encore de résultat."), kChartArea.left,
                                               kChartArea.top, kChartArea.width, kChartArea.height,
                                               fonts::font(fonts::timesNewRoman, 18, true), colors::rgb(0, 0, 255));
    m_lblPasDeResultat->setAlignment(Qt::AlignCenter);
    m_lblPasDeResultat->hide();

    m_tblNiveaux = new QTableWidget(0, 6, this);
    m_tblNiveaux->setObjectName(QStringLiteral("tblNiveaux"));
    m_tblNiveaux->setGeometry(twips::rect(8850, 180, 4770, 3900));
    m_tblNiveaux->setFont(fonts::font(fonts::timesNewRoman, 9));
    m_tblNiveaux->setHorizontalHeaderLabels({QStringLiteral("Niveau"), QStringLiteral("Séries"),
                                             QStringLiteral("Meilleur"), QStringLiteral("Dernier"),
                                             QStringLiteral("Moy. 5"), QStringLiteral("Date")});
    m_tblNiveaux->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tblNiveaux->verticalHeader()->setDefaultSectionSize(22);
    m_tblNiveaux->horizontalHeaderItem(4)->setToolTip(QStringLiteral("Moyenne des cinq dernières séries"));
    m_tblNiveaux->horizontalHeaderItem(5)->setToolTip(QStringLiteral("Date de la dernière série"));
    m_tblNiveaux->horizontalHeader()->setFont(fonts::font(fonts::timesNewRoman, 9, true));
    m_tblNiveaux->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tblNiveaux->horizontalHeader()->setStretchLastSection(true);
    m_tblNiveaux->verticalHeader()->hide();
    m_tblNiveaux->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblNiveaux->setSelectionMode(QAbstractItemView::NoSelection);
    m_tblNiveaux->setFocusPolicy(Qt::NoFocus);

    m_lblLignesIgnorees = windowstyle::addLabel(this, QStringLiteral("lblLignesIgnorées"), QString(), 8850, 4200,
                                                4770, 600, fonts::font(fonts::timesNewRoman, 9, false, true),
                                                colors::rgb(64, 64, 64));
    m_lblLignesIgnorees->setWordWrap(true);

    m_cmdFermer = new QPushButton(QStringLiteral("&Fermer"), this);
    m_cmdFermer->setObjectName(QStringLiteral("cmdFermer"));
    m_cmdFermer->setGeometry(twips::rect(10523, 6465, 1455, 495));
    m_cmdFermer->setFont(fonts::font(fonts::timesNewRoman, 15.75));
    m_cmdFermer->setAutoDefault(true);
    connect(m_cmdFermer, &QPushButton::clicked, this, &ProgressWindow::onFermer);
    m_cmdFermer->setFocus();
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
        m_lblPasDeResultat->show();
    else
        showChart(statistics);
    if (read.skippedLines > 0) {
        m_lblLignesIgnorees->setText(read.skippedLines == 1
                                         ? QStringLiteral("1 ligne du fichier des résultats n'a pas pu être lue.")
                                         : QStringLiteral("%1 lignes du fichier des résultats n'ont pas pu être lues.")
                                               .arg(read.skippedLines));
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
    m_tblNiveaux->setRowCount(int(statistics.levels().size()));
    int row = 0;
    for (const ProgressStatistics::Level &level : statistics.levels()) {
        QTableWidgetItem *first = cell(QString::number(level.level));
        first->setToolTip(level.title);
        m_tblNiveaux->setItem(row, 0, first);
        m_tblNiveaux->setItem(row, 1, cell(QString::number(level.seriesCount())));
        m_tblNiveaux->setItem(row, 2, cell(QString::number(level.best)));
        m_tblNiveaux->setItem(row, 3, cell(QString::number(level.last)));
        m_tblNiveaux->setItem(row, 4, cell(french.toString(level.lastFiveAverage, 'f', 1)));
        m_tblNiveaux->setItem(row, 5, cell(level.lastDate.toString(QStringLiteral("dd/MM/yyyy"))));
        ++row;
    }
}

void ProgressWindow::onFermer()
{
    close();
}


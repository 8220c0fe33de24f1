#pragma once

#include "platform/Services.h"
#include "widgets/PageLockWindow.h"

#include <QPointer>

class ProgressStatistics;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class Session;

// frmProgrèsElève: the current pupil's scores as a chart, one line per level
// played, with a small table of figures beside it. Looks and behaves like the
// other result windows: the start page is disabled while it is open, and
// "&Fermer" (or Escape, or a close from the window system) is the way out.
// It can be resized, and opens no larger than the screen.
class ProgressWindow : public PageLockWindow
{
    Q_OBJECT
public:
    ProgressWindow(Session &session, QWidget *startPage, const Services &services);

public slots:
    void onClose();

private:
    void setupControls();
    // Opens at the size of the design, or smaller on a smaller screen.
    void fitScreen();
    void load();
    void showChart(const ProgressStatistics &statistics);
    void fillTable(const ProgressStatistics &statistics);

    Session &m_session;
    Services m_services;
    QVBoxLayout *m_chartColumn = nullptr;
    QLabel *m_noResultLabel = nullptr;
    QLabel *m_skippedLinesLabel = nullptr;
    QTableWidget *m_levelTable = nullptr;
    QPushButton *m_closeButton = nullptr;
};

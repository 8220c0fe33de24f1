#pragma once

#include "platform/PageLockWindow.h"
#include "platform/Services.h"

#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class StartPage;

// frmLecRésElCh: the current pupil's whole result file under three column
// headings. The start page is disabled while it is open; "&Fermer" (or
// Escape, or a close from the window system) is the only way out.
class PupilResultsWindow : public PageLockWindow
{
    Q_OBJECT
public:
    PupilResultsWindow(StartPage &startPage, const Services &services);

    QString pupil() const { return m_pupil; }
    QString className() const { return m_class; }

public slots:
    void onFermer();

private:
    void setupControls();
    void load();

    QPointer<StartPage> m_startPage;
    Services m_services;
    QString m_pupil;
    QString m_class;
    QPlainTextEdit *m_txtResultats = nullptr;
    QPushButton *m_cmdFermer = nullptr;
};

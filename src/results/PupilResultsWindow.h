#pragma once

#include "platform/Services.h"
#include "widgets/PageLockWindow.h"

#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class Session;

// frmLecRésElCh: the current pupil's whole result file under three column
// headings. The start page is disabled while it is open; "&Fermer" (or
// Escape, or a close from the window system) is the only way out.
class PupilResultsWindow : public PageLockWindow
{
    Q_OBJECT
public:
    PupilResultsWindow(Session &session, QWidget *startPage, const Services &services);

    QString pupil() const { return m_pupil; }
    QString className() const { return m_class; }

public slots:
    void onClose();

private:
    void setupControls();
    void load();

    Session &m_session;
    Services m_services;
    QString m_pupil;
    QString m_class;
    QPlainTextEdit *m_resultsBox = nullptr;
    QPushButton *m_closeButton = nullptr;
};

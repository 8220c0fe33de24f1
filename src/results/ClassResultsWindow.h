#pragma once

#include "platform/Services.h"
#include "widgets/PageLockWindow.h"

#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;
class Session;

// frmLectRésultElèves: the teacher types a level and lists, for every pupil
// of the current class, the pupil's lines of that level. Each "&Afficher"
// appends a whole listing; "&Effacer" empties the list.
class ClassResultsWindow : public PageLockWindow
{
    Q_OBJECT
public:
    ClassResultsWindow(Session &session, QWidget *startPage, const Services &services);

public slots:
    void onShow();
    void onClear();
    void onClose();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupControls();
    void load();

    Session &m_session;
    Services m_services;
    QLineEdit *m_levelBox = nullptr;
    QListWidget *m_resultList = nullptr;
    QPushButton *m_showButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

#pragma once

#include "platform/PageLockWindow.h"
#include "platform/Services.h"

#include <QPointer>

class QLineEdit;
class QListWidget;
class QPushButton;
class StartPage;

// frmLectRésultElèves: the teacher types a level and lists, for every pupil
// of the current class, the pupil's lines of that level. Each "&Afficher"
// appends a whole listing; "&Effacer" empties the list.
class ClassResultsWindow : public PageLockWindow
{
    Q_OBJECT
public:
    ClassResultsWindow(StartPage &startPage, const Services &services);

public slots:
    void onAfficher();
    void onEffacer();
    void onFermer();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupControls();
    void load();

    QPointer<StartPage> m_startPage;
    Services m_services;
    QLineEdit *m_txtNiveau = nullptr;
    QListWidget *m_lstResultEleves = nullptr;
    QPushButton *m_cmdAfficher = nullptr;
    QPushButton *m_cmdEffacer = nullptr;
    QPushButton *m_cmdFermer = nullptr;
};

#pragma once

#include "platform/Services.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ClassDialog;
class PupilDialog;
class QWidget;
class Session;

// The class and pupil commands: mnuEntChoixClasse, mnuEntChoixElève and an
// exercise window's "Autre élève", with their two dialogs.
class RosterController : public QObject
{
    Q_OBJECT
public:
    // startPage: the window the dialogs disable while they are open.
    RosterController(Session &session, const Services &services, QWidget *startPage, QObject *parent = nullptr);
    ~RosterController() override;

    // The windows the pupil dialog disables while it is open besides the
    // start page (the exercise windows); asked each time the dialog opens.
    using WindowList = std::function<QList<QWidget *>()>;
    void setPupilChoiceWindows(WindowList windows) { m_pupilChoiceWindows = std::move(windows); }

    // The open dialogs, or nullptr.
    ClassDialog *classDialog() const;
    PupilDialog *pupilDialog() const;

public slots:
    void chooseClass();
    void choosePupil();
    // "Autre élève" in an exercise window, which has cleared its own pupil;
    // the pupil dialog is then that window's dialog.
    void chooseAnotherPupil(QWidget *exerciseWindow = nullptr);

private:
    void openPupilDialog(QWidget *opener);
    void onClassChosen(const QString &name);
    void onPupilChosen(const QString &name);

    Session &m_session;
    Services m_services;
    QWidget *m_startPage;
    WindowList m_pupilChoiceWindows;
    QPointer<ClassDialog> m_classDialog;
    QPointer<PupilDialog> m_pupilDialog;
};

#pragma once

#include "platform/Services.h"

#include <QObject>
#include <QPointer>

class ClassDialog;
class ExerciseController;
class ExerciseWindow;
class PupilDialog;
class StartPage;

// The class and pupil commands: mnuEntChoixClasse, mnuEntChoixElève and an
// exercise window's "Autre élève", with their two dialogs.
class RosterController : public QObject
{
    Q_OBJECT
public:
    RosterController(StartPage &startPage, const Services &services, ExerciseController &exercises,
                     QObject *parent = nullptr);
    ~RosterController() override;

    // NomElève: the pupil of the last accepted OK of the pupil dialog, empty
    // until then. It outlives the dialog and a change of class, and a pupil
    // restored from DEFAUT.txt never reaches it (the print command of the
    // chosen pupil reads it, not the start page).
    QString nomEleve() const { return m_nomEleve; }

    // The open dialogs, or nullptr.
    ClassDialog *classDialog() const;
    PupilDialog *pupilDialog() const;

public slots:
    void onEntChoixClasse();
    void onEntChoixEleve();
    void onAnotherPupil(ExerciseWindow *window);

private:
    void openPupilDialog();
    void onClassChosen(const QString &name);
    void onPupilChosen(const QString &name);

    StartPage &m_startPage;
    Services m_services;
    ExerciseController &m_exercises;
    QPointer<ClassDialog> m_classDialog;
    QPointer<PupilDialog> m_pupilDialog;
    QString m_nomEleve;
};

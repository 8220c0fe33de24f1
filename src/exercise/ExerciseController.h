#pragma once

#include "core/LevelTable.h"
#include "platform/Services.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class ExerciseWindow;
class GreetingWindows;
class QWidget;
class Session;

// Owns the ten exercise windows (each at most once) and the two greeting
// windows they share, and opens them from the start page's level buttons.
class ExerciseController : public QObject
{
    Q_OBJECT
public:
    // dialogParent: the window the error boxes belong to (the start page).
    ExerciseController(Session &session, const Services &services, QWidget *dialogParent, QObject *parent = nullptr);
    ~ExerciseController() override;

    // The window of a level, or nullptr when it is not open (shown or hidden).
    ExerciseWindow *window(int level) const;
    // Creates, hidden, the windows that do not exist yet, in level order, and
    // returns them all (the pupil dialog disables every one of them).
    QList<ExerciseWindow *> ensureAll();

    GreetingWindows &greetings() { return *m_greetings; }

public slots:
    // Creates the window when needed and shows it, or brings it forward. A
    // window whose word list is missing or incomplete is not shown: the
    // "Erreur" box names the file, and the window is discarded so that the
    // next click reads the list again.
    void showLevel(int level);
    // The pupil dialog writes the accepted pupil into every open window.
    void setPupilOfAllWindows(const QString &name);
    // A pupil renamed by the teacher: the windows of that pupil take the new name.
    void renamePupil(const QString &oldName, const QString &newName);

signals:
    void anotherPupilRequested(ExerciseWindow *window);

private:
    ExerciseWindow *create(int level);

    Session &m_session;
    QWidget *m_dialogParent;
    Services m_services;
    std::unique_ptr<GreetingWindows> m_greetings;
    std::array<QPointer<ExerciseWindow>, levels::count> m_windows;
};

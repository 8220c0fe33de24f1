#pragma once

#include "platform/Services.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class ExerciseWindow;
class GreetingWindows;
class StartPage;

// Owns the ten exercise windows (each at most once) and the two greeting
// windows they share, and opens them from the start page's level buttons.
class ExerciseController : public QObject
{
    Q_OBJECT
public:
    ExerciseController(StartPage &startPage, const Services &services, QObject *parent = nullptr);
    ~ExerciseController() override;

    // The window of a level, or nullptr when it is not open (shown or hidden).
    ExerciseWindow *window(int level) const;
    // Creates, hidden, the windows that do not exist yet, in level order, and
    // returns all ten (the pupil dialog refers to every one of them).
    QList<ExerciseWindow *> ensureAll();

    GreetingWindows &greetings() { return *m_greetings; }

public slots:
    // Creates the window when needed and shows it, or brings it forward. A
    // window whose word list is missing or incomplete is not shown: the
    // "Erreur" box names the file, and the window is discarded so that the
    // next click reads the list again.
    void showLevel(int level);

signals:
    void anotherPupilRequested(ExerciseWindow *window);

private:
    ExerciseWindow *create(int level);

    StartPage &m_startPage;
    Services m_services;
    std::unique_ptr<GreetingWindows> m_greetings;
    std::array<QPointer<ExerciseWindow>, 10> m_windows;
};

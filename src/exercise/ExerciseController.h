#pragma once

#include "platform/Services.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>

class ExerciseWindow;
class StartPage;

// Owns the ten exercise windows (each at most once) and opens them from the
// start page's level buttons.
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

public slots:
    void showLevel(int level);

signals:
    void anotherPupilRequested(ExerciseWindow *window);

private:
    ExerciseWindow *create(int level);

    StartPage &m_startPage;
    Services m_services;
    std::array<QPointer<ExerciseWindow>, 10> m_windows;
};

#include "ExerciseController.h"

#include "ExerciseWindow.h"
#include "GreetingWindows.h"
#include "platform/MessageBoxes.h"

ExerciseController::ExerciseController(Session &session, const Services &services, QWidget *dialogParent,
                                       QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_dialogParent(dialogParent)
    , m_services(services)
    , m_greetings(std::make_unique<GreetingWindows>(session, services.sounds))
{
}

ExerciseController::~ExerciseController()
{
    for (const QPointer<ExerciseWindow> &w : m_windows)
        delete w.data();
}

ExerciseWindow *ExerciseController::window(int level) const
{
    return m_windows[std::size_t(level - 1)].data();
}

ExerciseWindow *ExerciseController::create(int level)
{
    auto *w = new ExerciseWindow(level, m_session, m_services, *m_greetings);
    connect(w, &ExerciseWindow::anotherPupilRequested, this, [this, w] { emit anotherPupilRequested(w); });
    m_windows[std::size_t(level - 1)] = w;
    return w;
}

QList<ExerciseWindow *> ExerciseController::ensureAll()
{
    QList<ExerciseWindow *> all;
    for (int level = 1; level <= levels::count; ++level)
        all.append(window(level) ? window(level) : create(level));
    return all;
}

void ExerciseController::showLevel(int level)
{
    ExerciseWindow *w = window(level) ? window(level) : create(level);
    // Checked when the window first comes on screen, not when the pupil
    // dialog creates it hidden: with empty items an empty answer would
    // score, and the pupil would get a result that means nothing.
    if (w->isHidden() && !w->wordListProblem().isEmpty()) {
        const QString problem = w->wordListProblem();
        m_windows[std::size_t(level - 1)] = nullptr;
        delete w;
        m_services.boxes->error(m_dialogParent, problem);
        return;
    }
    // A minimised window would stay in the task bar: the pupil would see
    // the level button do nothing.
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

void ExerciseController::setPupilOfAllWindows(const QString &name)
{
    for (const QPointer<ExerciseWindow> &w : m_windows) {
        if (w)
            w->setPupilName(name);
    }
}

void ExerciseController::renamePupil(const QString &oldName, const QString &newName)
{
    for (const QPointer<ExerciseWindow> &w : m_windows) {
        if (w && w->pupilName() == oldName)
            w->setPupilName(newName);
    }
}

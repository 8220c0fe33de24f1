#include "GreetingWindows.h"

#include "BravoWindow.h"
#include "FinWindow.h"
#include "core/Session.h"

namespace {

// Forgets the window before closing it: it is deleted only later, and a show
// in between must create a fresh one, not revive the closing one.
template<typename Window> void closeWindow(QPointer<Window> &window)
{
    if (Window *w = window.data()) {
        window = nullptr;
        w->close();
    }
}

template<typename Window> void showWindow(QPointer<Window> &window)
{
    // A greeting must not take the keyboard from a pupil typing in another
    // exercise window.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->raise();
}

} // namespace

GreetingWindows::GreetingWindows(const Session &session, SoundPlayer *sounds, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_sounds(sounds)
{
}

GreetingWindows::~GreetingWindows()
{
    delete m_bravo.data();
    delete m_fin.data();
}

BravoWindow *GreetingWindows::bravo() const
{
    return m_bravo.data();
}

FinWindow *GreetingWindows::fin() const
{
    return m_fin.data();
}

void GreetingWindows::showBravo(QObject *by)
{
    if (!m_bravo)
        m_bravo = new BravoWindow(m_session.soundsOn(), m_sounds);
    m_bravoShownBy = by;
    showWindow(m_bravo);
}

void GreetingWindows::closeBravo()
{
    closeWindow(m_bravo);
}

void GreetingWindows::showFin(QObject *by)
{
    if (!m_fin)
        m_fin = new FinWindow(m_session.soundsOn(), m_sounds);
    m_finShownBy = by;
    showWindow(m_fin);
}

void GreetingWindows::closeFin()
{
    closeWindow(m_fin);
}

void GreetingWindows::closeShownBy(QObject *by)
{
    if (m_bravo && m_bravoShownBy == by)
        closeBravo();
    if (m_fin && m_finShownBy == by)
        closeFin();
}

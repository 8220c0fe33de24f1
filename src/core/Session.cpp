/*
 * Holds the shared state; each setter emits only when its value really changes, so a listener can
 * react to every signal without filtering.
 */
#include "Session.h"

Session::Session(QObject *parent)
    : QObject(parent)
{
}

void Session::setCurrentClass(const QString &name)
{
    if (m_class == name)
        return;
    m_class = name;
    emit classChanged(name);
}

void Session::setCurrentPupil(const QString &name)
{
    if (m_pupil == name)
        return;
    m_pupil = name;
    emit pupilChanged(name);
}

void Session::acceptPupil(const QString &name)
{
    // Set before setCurrentPupil, so a pupilChanged slot already reads the new accepted pupil;
    // pupilAccepted is emitted even when the name is unchanged.
    m_acceptedPupil = name;
    setCurrentPupil(name);
    emit pupilAccepted(name);
}

void Session::renamePupil(const QString &oldName, const QString &newName)
{
    if (m_acceptedPupil == oldName)
        m_acceptedPupil = newName;
    if (m_pupil == oldName)
        setCurrentPupil(newName);
    // Emitted even when neither name matched.
    emit pupilRenamed(oldName, newName);
}

void Session::setSoundsOn(bool on)
{
    if (m_soundsOn == on)
        return;
    m_soundsOn = on;
    emit soundsChanged(on);
}

void Session::applyMenuEvent(MenuEvent event, bool resultExists)
{
    m_menu.apply(event, {!m_pupil.isEmpty(), !m_class.isEmpty(), resultExists});
    emit menuStateChanged();
}

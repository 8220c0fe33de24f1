/*
 * Carries out the two default-pupil menu commands. Each applies its menu event first, then works
 * on the DefaultPupilFile member and shows any error on the start page.
 */
#include "DefaultPupilCommands.h"

#include "platform/Messages.h"

#include "core/ProgramFiles.h"
#include "core/Session.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

DefaultPupilCommands::DefaultPupilCommands(Session &session, const Services &services, QWidget *startPage,
                                           QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_startPage(startPage)
{
}

void DefaultPupilCommands::setDefaultPupil()
{
    m_session.applyMenuEvent(MenuEvent::DefaultSet);
    // A file the teacher write-protected stays as it is, here as on removal
    // (replacing it by a rename would otherwise go through).
    const QFileInfo file(programfiles::defaultPupil());
    // A missing file passes this check; an existing one without the owner's write permission is
    // refused before set() is tried.
    if (file.exists() && !(file.permissions() & QFileDevice::WriteOwner)) {
        m_services.boxes->error(m_startPage, messages::defaultPupilNotChanged(file.fileName()));
        return;
    }
    QString error;
    if (!m_file.set({m_session.currentClass(), m_session.currentPupil()}, &error))
        m_services.boxes->error(m_startPage, error);
}

void DefaultPupilCommands::removeDefaultPupil()
{
    m_session.applyMenuEvent(MenuEvent::DefaultRemoved);
    QString error;
    // Removed and NoFile end quietly; WriteProtected and Failed show the text that remove() put in
    // error.
    switch (m_file.remove(&error)) {
    case DefaultPupilFile::Removal::Removed:
    case DefaultPupilFile::Removal::NoFile:
        break;
    case DefaultPupilFile::Removal::WriteProtected:
    case DefaultPupilFile::Removal::Failed:
        m_services.boxes->error(m_startPage, error);
        break;
    }
}

#include "TeacherController.h"
#include "platform/Messages.h"
#include "platform/PasswordHasher.h"

#include "EditorPage.h"
#include "PasswordDialog.h"
#include "core/Session.h"
#include "platform/MessageBoxes.h"
#include "widgets/WindowStyle.h"

#include <QDir>
#include <QFileInfo>

TeacherController::TeacherController(Session &session, const Services &services, QWidget *startPage, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_startPage(startPage)
    , m_passwords(*services.hasher, PasswordStore::programPlaces())
{
}

TeacherController::~TeacherController()
{
    for (QPointer<EditorPage> &page : m_chains)
        delete page.data();
    delete m_passwordDialog.data();
}

PasswordDialog *TeacherController::passwordDialog() const
{
    return m_passwordDialog;
}

void TeacherController::enterPassword()
{
    // A dialog that was answered is closed and only waits to be deleted.
    if (!m_passwordDialog || m_passwordDialog->isHidden()) {
        m_passwordDialog = new PasswordDialog(m_startPage);
        connect(m_passwordDialog, &PasswordDialog::okPressed, this, &TeacherController::onPasswordOk);
        connect(m_passwordDialog, &PasswordDialog::cancelPressed, this, &TeacherController::onPasswordCancelled);
    }
    m_passwordDialog->show();
    m_passwordDialog->raise();
    m_passwordDialog->activateWindow();
}

void TeacherController::onPasswordOk(const QString &typed)
{
    if (m_passwords.matches(typed)) {
        m_session.applyMenuEvent(MenuEvent::PasswordAccepted);
        return;
    }
    m_session.applyMenuEvent(MenuEvent::PasswordRefused);
    // A stored password that could not be checked was not mistyped.
    const QString unavailable = m_services.hasher->unavailableReason();
    m_services.boxes->error(m_passwordDialog, unavailable.isEmpty() ? messages::wrongPassword() : unavailable);
}

void TeacherController::onPasswordCancelled()
{
    m_session.applyMenuEvent(MenuEvent::PasswordCancelled);
}

void TeacherController::lockTeacherCommands()
{
    // The same row as Annuler in the password dialog: one step before
    // leaving the PC.
    m_session.applyMenuEvent(MenuEvent::PasswordCancelled);
}

void TeacherController::changePassword()
{
    const QString title = messages::changePasswordTitle();
    if (m_passwords.source() == PasswordStore::Source::System) {
        m_services.boxes->error(m_startPage, messages::passwordFixedBySystem(m_passwords.places().systemFile));
        return;
    }
    // No new password can be stored without the hash: say so before asking.
    if (const QString unavailable = m_services.hasher->unavailableReason(); !unavailable.isEmpty()) {
        m_services.boxes->error(m_startPage, unavailable);
        return;
    }
    // A pupil at a PC the teacher left unlocked must not be able to lock
    // the teacher out.
    bool accepted = false;
    const QString current = m_services.boxes->secret(m_startPage, title, messages::currentPasswordPrompt(), &accepted);
    if (!accepted)
        return;
    if (!m_passwords.matches(current)) {
        m_services.boxes->error(m_startPage, messages::wrongCurrentPassword());
        return;
    }
    const QString first = m_services.boxes->secret(m_startPage, title, messages::newPasswordPrompt(), &accepted);
    if (!accepted)
        return;
    if (first.isEmpty()) {
        m_services.boxes->error(m_startPage, messages::emptyPasswordNotChanged());
        return;
    }
    const QString second = m_services.boxes->secret(m_startPage, title, messages::newPasswordAgainPrompt(), &accepted);
    if (!accepted)
        return;
    if (second != first) {
        m_services.boxes->error(m_startPage, messages::passwordsDiffer());
        return;
    }
    QString error;
    if (!m_passwords.change(first, &error)) {
        m_services.boxes->error(m_startPage, error);
        return;
    }
    const QString folder = QFileInfo(m_passwords.places().folderFile).absolutePath();
    m_services.boxes->information(m_startPage, title, messages::passwordChanged(QDir::toNativeSeparators(folder)));
}

EditorPage *TeacherController::editorPage(int level) const
{
    return m_chains[std::size_t(level - 1)];
}

void TeacherController::openLevelEditor(int level)
{
    // The level items are reachable only through mnuChanger.
    if (!m_session.isOn(MenuSwitch::WordListEditors))
        return;
    // A chain of this level is open: bring its page forward rather than
    // start a second chain over it.
    if (EditorPage *open = editorPage(level)) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    openEditorPage(editorcatalogue::firstPage(level));
}

EditorPage *TeacherController::openEditorPage(const EditorPageInfo &info)
{
    QPointer<EditorPage> &slot = m_chains[std::size_t(info.level - 1)];
    if (slot && slot->objectName() == info.name) {
        slot->raise();
        slot->activateWindow();
        return slot;
    }
    if (slot) {
        // Discard the open page of the chain before reading the list it saved.
        EditorPage *previous = slot;
        slot = nullptr;
        previous->close();
    }
    auto *page = new EditorPage(info, m_services);
    QString error;
    if (!page->load(&error)) {
        delete page;
        m_services.boxes->error(m_startPage, error);
        return nullptr;
    }
    slot = page;
    connect(page, &EditorPage::nextRequested, this, &TeacherController::openEditorPage);
    connect(page, &EditorPage::quitRequested, this, &TeacherController::onEditorQuit);
    connect(page, &EditorPage::closed, this, [this, page] {
        QPointer<EditorPage> &chain = m_chains[std::size_t(page->info().level - 1)];
        if (chain == page)
            chain = nullptr;
    });
    page->show();
    windowstyle::centreOnScreen(page);
    page->raise();
    page->activateWindow();
    return page;
}

void TeacherController::onEditorQuit()
{
    m_session.applyMenuEvent(MenuEvent::EditorQuit);
}

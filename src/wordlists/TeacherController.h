#pragma once

#include "PasswordStore.h"
#include "core/EditorCatalogue.h"
#include "core/LevelTable.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>

#include <array>

class EditorPage;
class PasswordDialog;
class QWidget;
class Session;

// The teacher's password (entering and changing it) and the word-list
// editors. Every switch of the start page's items goes through the session's
// menu table.
class TeacherController : public QObject
{
    Q_OBJECT
public:
    // startPage: the window the password dialog disables while it is open.
    TeacherController(Session &session, const Services &services, QWidget *startPage, QObject *parent = nullptr);
    // The pages and the dialog are top-level windows: they go with the program.
    ~TeacherController() override;

    PasswordDialog *passwordDialog() const;
    // The open page of a level's chain, or nullptr.
    EditorPage *editorPage(int level) const;
    // Opens a page of the catalogue: closes the page of its level's chain
    // that is open (its unsaved typing is discarded), reads the list and shows
    // the page. Returns nullptr when the list could not be read.
    EditorPage *openEditorPage(const EditorPageInfo &info);

public slots:
    void enterPassword();
    void changePassword();
    // mnuVerrouiller: locks the teacher items as Annuler in the password dialog does.
    void lockTeacherCommands();
    // A level item of mnuChanger.
    void openLevelEditor(int level);

private slots:
    void onPasswordOk(const QString &typed);
    void onPasswordCancelled();
    void onEditorQuit();

private:
    Session &m_session;
    Services m_services;
    QWidget *m_startPage;
    PasswordStore m_passwords;
    QPointer<PasswordDialog> m_passwordDialog;
    // One chain per level at a time: two chains of a level would each write
    // back their own copy of the list, and the later save would silently undo
    // the earlier one.
    std::array<QPointer<EditorPage>, levels::count> m_chains;
};

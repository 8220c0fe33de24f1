#pragma once

#include "EditorCatalogue.h"
#include "PasswordStore.h"
#include "platform/Services.h"
#include "roster/DefaultPupilFile.h"

#include <QObject>
#include <QPointer>

#include <array>

class EditorPage;
class PasswordDialog;
class StartPage;

// The teacher's commands of the start page: the password (entering and
// changing it), the default pupil (set and remove) and the word-list
// editors. Every switch of the start page's items goes through its menu table.
class TeacherController : public QObject
{
    Q_OBJECT
public:
    TeacherController(StartPage &startPage, const Services &services, QObject *parent = nullptr);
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
    void onMotDePasse();
    void onChangerMotDePasse();
    void onEleveDefaut();
    void onEnleverEleveDefaut();
    void onNiveau(int level);

private slots:
    void onPasswordOk(const QString &typed);
    void onPasswordCancelled();
    void onEditorQuit();

private:
    void connectMenus();

    StartPage &m_startPage;
    Services m_services;
    PasswordStore m_passwords;
    DefaultPupilFile m_defaults;
    QPointer<PasswordDialog> m_passwordDialog;
    // One chain per level at a time: two chains of a level would each write
    // back their own copy of the list, and the later save would silently undo
    // the earlier one.
    std::array<QPointer<EditorPage>, 10> m_chains;
};

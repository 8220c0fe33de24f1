#pragma once

#include "NameChoice.h"
#include "core/ListFile.h"
#include "platform/Services.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class SimpleComboBox;

// What the class and pupil dialogs share: the controls built from their
// layout row, Nouveau / Ajouter / OK, and the one way out, an accepted OK.
// Enter presses the default button (Nouvelle classe / Nouveau, or the
// focused button), Escape presses OK. A close from the window system is
// taken as OK: it goes through when the OK checks pass, and is refused
// otherwise, so the start page is never left disabled.
//
// The dialog disables the start page while it lives; the accepted OK saves
// the list (only the names added here, merged under the list's lock), emits
// chosen(name) for the caller to publish the name, then enables the start
// page again, closes (and deletes) the dialog and gives the keyboard back to
// the window that opened it. For the window manager it is a dialog of that
// window, without being its child (the start page's children would be
// disabled with it).
class ChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    SimpleComboBox *combo() const { return m_combo; }
    QPushButton *button(const char *objectName) const;
    const NameChoice &choice() const { return m_choice; }
    const ListFile &listFile() const { return m_listFile; }

    // The window the dialog was opened from: the start page unless told.
    void setOpener(QWidget *window);

public slots:
    void onNew();
    void onAdd();
    void onOk();

signals:
    void chosen(const QString &name);

protected:
    ChoiceDialog(NameKind kind, const Services &services, QWidget *startPage);

    // Reads the list the dialog works on; a missing file gives an empty
    // list, one that cannot be read (too large, a folder) an empty list and
    // a message.
    void loadList(const ListFile &file);
    // Shows the list as it is on disk now, with the names added here.
    void reloadList();
    // Called after chosen(): the windows disabled at load come back.
    virtual void enableWindows();
    // Ajouter, once the entry passed the list's own checks: the name to put
    // in the list (the entry itself, or the spelling of a pupil moved in
    // from elsewhere), or an empty text when the entry is refused (the
    // override has said why).
    virtual QString admit(const QString &entry) { return entry; }
    const Services &services() const { return m_services; }

    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp(NameKind kind);
    bool tryAccept();

    Services m_services;
    QPointer<QWidget> m_startPage;
    NameChoice m_choice;
    ListFile m_listFile;
    SimpleComboBox *m_combo = nullptr;
    bool m_accepted = false;
};

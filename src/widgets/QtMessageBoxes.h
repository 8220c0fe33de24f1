#pragma once

#include "platform/MessageBoxes.h"

// The real boxes. Each is a dialog of the window it is shown for, out of the
// task bar, and when it closes the keyboard goes back to the window and the
// control that had it, whatever the window manager would choose. Qt's own
// texts in them (Annuler, Enregistrer...) come from its French translation.
class QtMessageBoxes : public MessageBoxes
{
public:
    void error(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    bool question(QWidget *parent, const QString &text) override;
    void information(QWidget *parent, const QString &title, const QString &text) override;
    QString input(QWidget *parent, const QString &title, const QString &prompt) override;
    QString secret(QWidget *parent, const QString &title, const QString &prompt, bool *accepted) override;
    QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                         const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &folder, const QString &filter) override;
};

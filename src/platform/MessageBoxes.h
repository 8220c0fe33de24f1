#pragma once

#include <QString>

class QWidget;

// Every box the program shows goes through this seam, so tests answer them
// without a modal loop.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Title "Erreur", critical icon, one OK button.
    virtual void error(QWidget *parent, const QString &text) = 0;
    // Title "Confirmation", OK and Cancel, no icon; true only for OK.
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    // Title "Question", question icon, Oui and Non (Non by default); true only for Oui.
    virtual bool question(QWidget *parent, const QString &text) = 0;
    // A plain box with one OK button and no icon.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    // An input box; returns the typed text, or an empty text when cancelled.
    virtual QString input(QWidget *parent, const QString &title, const QString &prompt) = 0;
    // As input(), with the typed characters hidden; *accepted tells OK from Cancel.
    virtual QString secret(QWidget *parent, const QString &title, const QString &prompt, bool *accepted) = 0;
    // A "save as" file chooser; empty when cancelled. A name typed without an
    // ending gets suggestedPath's, before the chooser asks whether to
    // replace an existing file.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                                 const QString &filter) = 0;
    // An "open" file chooser; empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter) = 0;
};

#include "QtMessageBoxes.h"

#include "WindowStyle.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

// Remembers, before a box opens, where the keyboard is, and gives it back
// when the box has closed: right after exec() no window is active, and a
// window manager may hand the keyboard to any window (Openbox chooses the
// main window, even a disabled one).
class KeyboardReturn
{
public:
    explicit KeyboardReturn(QWidget *parent)
        : m_control(QApplication::focusWidget())
        , m_window(m_control ? m_control->window()
                   : parent  ? parent->window()
                             : nullptr)
    {
    }
    ~KeyboardReturn() { windowstyle::giveKeyboardTo(m_window, m_control); }
    KeyboardReturn(const KeyboardReturn &) = delete;
    KeyboardReturn &operator=(const KeyboardReturn &) = delete;

private:
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_window;
};

// A box is the Qt child of its window, so that it stays above it; but the
// child of a disabled window is disabled too, and such a box could not be
// answered. It then stands alone, a dialog of that window all the same.
QWidget *boxParent(QWidget *parent)
{
    return parent && parent->window()->isEnabled() ? parent : nullptr;
}

void placeBox(QDialog *box, QWidget *parent)
{
    if (parent && !box->parentWidget())
        windowstyle::setOpener(box, parent->window());
    windowstyle::keepOutOfTaskBar(box);
}

// Escape answers Cancel or Non when the box has one.
int runMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                  QMessageBox::StandardButtons buttons, QWidget *parent,
                  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    KeyboardReturn keyboard(parent);
    QMessageBox box(icon, title, text, buttons, boxParent(parent));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    placeBox(&box, parent);
    return box.exec();
}

// Qt's own file dialog, in French whatever the desktop: a desktop's native
// one speaks the session's language.
QString runFileDialog(QWidget *parent, const QString &title, const QString &path, const QString &filter,
                      QFileDialog::AcceptMode mode)
{
    KeyboardReturn keyboard(parent);
    QFileDialog dialog(boxParent(parent), title, path, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A name typed without an ending gets the suggested one before the
    // dialog checks whether it would replace a file ("Résultats" would
    // otherwise become an existing "Résultats.csv" unasked).
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(QFileInfo(path).suffix());
    placeBox(&dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString runInputBox(QWidget *parent, const QString &title, const QString &prompt, QLineEdit::EchoMode echo,
                    bool *accepted)
{
    KeyboardReturn keyboard(parent);
    QInputDialog dialog(boxParent(parent));
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(echo);
    placeBox(&dialog, parent);
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (accepted)
        *accepted = ok;
    return ok ? dialog.textValue() : QString();
}

} // namespace

void QtMessageBoxes::error(QWidget *parent, const QString &text)
{
    runMessageBox(QMessageBox::Critical, QStringLiteral("Erreur"), text, QMessageBox::Ok, parent);
}

bool QtMessageBoxes::confirm(QWidget *parent, const QString &text)
{
    return runMessageBox(QMessageBox::NoIcon, QStringLiteral("Confirmation"), text,
                         QMessageBox::Ok | QMessageBox::Cancel, parent)
           == QMessageBox::Ok;
}

bool QtMessageBoxes::question(QWidget *parent, const QString &text)
{
    // Escape and the close box answer Non, as Enter does unless Oui has the keyboard.
    return runMessageBox(QMessageBox::Question, QStringLiteral("Question"), text, QMessageBox::Yes | QMessageBox::No,
                         parent, QMessageBox::No)
           == QMessageBox::Yes;
}

void QtMessageBoxes::information(QWidget *parent, const QString &title, const QString &text)
{
    runMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
}

QString QtMessageBoxes::input(QWidget *parent, const QString &title, const QString &prompt)
{
    return runInputBox(parent, title, prompt, QLineEdit::Normal, nullptr);
}

QString QtMessageBoxes::secret(QWidget *parent, const QString &title, const QString &prompt, bool *accepted)
{
    return runInputBox(parent, title, prompt, QLineEdit::Password, accepted);
}

QString QtMessageBoxes::saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath,
                                     const QString &filter)
{
    return runFileDialog(parent, title, suggestedPath, filter, QFileDialog::AcceptSave);
}

QString QtMessageBoxes::openFileName(QWidget *parent, const QString &title, const QString &folder,
                                     const QString &filter)
{
    return runFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen);
}

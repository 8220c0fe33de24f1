/*
 * Builds the password window, disables the start page while it is shown, and reports either the
 * typed text through okPressed or the cancellation through cancelPressed. m_answered makes sure
 * only one answer is given: onOk, cancel and closeEvent all reach releaseStartPage, which sets the
 * flag and enables the page again. The widget is deleted once it closes.
 */
#include "PasswordDialog.h"

#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Not a child of the start page: disabling the page would disable it too.
// For the window manager it is the start page's dialog all the same.
PasswordDialog::PasswordDialog(QWidget *startPage)
    : QWidget(nullptr)
    , m_startPage(startPage)
{
    setupUi();
    windowstyle::setOpener(this, startPage);
    if (m_startPage) {
        // The page is enabled again only by releaseStartPage, which every way out of the dialog
        // reaches.
        m_startPage->setEnabled(false);
        windowstyle::passKeyboardWhileDisabled(m_startPage, this);
    }
    windowstyle::centreOnScreen(this);
}

void PasswordDialog::setupUi()
{
    setObjectName(QStringLiteral("frmMotDePasse"));
    // Deleted when closed, so each use needs a new dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mot de passe"));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, 4290, 1770);
    windowstyle::setBackground(this, colors::bgr(0x000080FF));
    setFont(fonts::font(fonts::timesNewRoman, 12));

    QLabel *prompt =
        windowstyle::addLabel(this, QStringLiteral("lblMotDePasse"), QStringLiteral("Tapez le mot de passe :"), 360,
                              360, 0, 0, fonts::font(fonts::timesNewRoman, 12), {}, colors::bgr(0x0080C0FF));
    windowstyle::sizeToText(prompt);

    m_passwordBox = new QLineEdit(this);
    m_passwordBox->setObjectName(QStringLiteral("txtMotDePasse"));
    m_passwordBox->setGeometry(twips::rect(480, 960, 2055, 405));
    m_passwordBox->setEchoMode(QLineEdit::Password);
    // One "*" per character typed, whatever the style's own mask character.
    m_passwordBox->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    m_passwordBox->setToolTip(QStringLiteral("Tapez le mot de passe dans cette zone."));

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    // keyPressEvent finds this button by its object name, so renaming it breaks the Enter key.
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips::rect(2760, 240, 1215, 495));
    ok->setToolTip(QStringLiteral("Cliquez ici pour aller à la suite."));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::onOk);

    auto *cancelButton = new QPushButton(QStringLiteral("&Annuler"), this);
    cancelButton->setObjectName(QStringLiteral("cmdAnnuler"));
    // keyPressEvent finds this button by the name cmdAnnuler for the Escape key.
    cancelButton->setGeometry(twips::rect(2760, 960, 1215, 495));
    cancelButton->setToolTip(QStringLiteral("Cliquez ici pour annuler."));
    connect(cancelButton, &QPushButton::clicked, this, &PasswordDialog::onCancel);

    // A focused button takes Enter itself, as on the system's dialogs.
    ok->setAutoDefault(true);
    cancelButton->setAutoDefault(true);
    setTabOrder(m_passwordBox, ok);
    setTabOrder(ok, cancelButton);
    m_passwordBox->setFocus();
}

void PasswordDialog::releaseStartPage()
{
    // The flag is set before the page is enabled and before any signal, so a close from inside a
    // handler does not cancel as well.
    m_answered = true;
    if (m_startPage)
        m_startPage->setEnabled(true);
}

void PasswordDialog::onOk()
{
    // A second click, or a click after a close, does nothing.
    if (m_answered)
        return;
    releaseStartPage();
    // Emitted before close, so closeEvent finds m_answered set and does not emit cancelPressed
    // too.
    emit okPressed(m_passwordBox->text());
    close();
    // m_startPage is a QPointer, so a start page deleted in the meantime reads as null here.
    if (m_startPage) {
        m_startPage->show();
        m_startPage->raise();
        m_startPage->activateWindow();
    }
}

void PasswordDialog::onCancel()
{
    if (m_answered)
        return;
    // cancel emits before close, so closeEvent finds the answer given and emits nothing more.
    cancel();
    close();
}

void PasswordDialog::cancel()
{
    releaseStartPage();
    emit cancelPressed();
}

void PasswordDialog::closeEvent(QCloseEvent *event)
{
    // A close from the window system or from code with no answer yet counts as Annuler.
    if (!m_answered)
        cancel();
    QWidget::closeEvent(event);
    windowstyle::giveKeyboardTo(m_startPage);
}

void PasswordDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // As the default and cancel buttons of a dialog: the buttons are pressed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Clicking the button, rather than calling onOk, keeps the keyboard and the mouse on one
        // path.
        findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
        return;
    case Qt::Key_Escape:
        findChild<QPushButton *>(QStringLiteral("cmdAnnuler"))->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

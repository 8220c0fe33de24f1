#include "PasswordDialog.h"

#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "platform/Twips.h"
#include "widgets/WindowStyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Not a child of the start page: disabling the page would disable it too.
PasswordDialog::PasswordDialog(QWidget *startPage) : QWidget(nullptr), m_startPage(startPage)
{
    setupUi();
    if (m_startPage)
        m_startPage->setEnabled(false);
    windowstyle::centreOnScreen(this);
}

void PasswordDialog::setupUi()
{
    setObjectName(QStringLiteral("frmMotDePasse"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mot de passe"));
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    windowstyle::setClientSize(this, 4290, 1770);
    windowstyle::setBackground(this, colors::bgr(0x000080FF));
    setFont(fonts::font(fonts::timesNewRoman, 12));

    QLabel *prompt = windowstyle::addLabel(this, QStringLiteral("lblMotDePasse"),
                                           QStringLiteral("Tapez le mot de passe :"), 360, 360, 0, 0,
                                           fonts::font(fonts::timesNewRoman, 12), {}, colors::bgr(0x0080C0FF));
    windowstyle::sizeToText(prompt);

    m_txtMotDePasse = new QLineEdit(this);
    m_txtMotDePasse->setObjectName(QStringLiteral("txtMotDePasse"));
    m_txtMotDePasse->setGeometry(twips::rect(480, 960, 2055, 405));
    m_txtMotDePasse->setEchoMode(QLineEdit::Password);
    // One "*" per character typed, whatever the style's own mask character.
    m_txtMotDePasse->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    m_txtMotDePasse->setToolTip(QStringLiteral("Tapez le mot de passe dans cette zone."));

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twips::rect(2760, 240, 1215, 495));
    ok->setToolTip(QStringLiteral("Cliquez ici pour aller à la suite."));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::onOK);

    auto *annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    annuler->setObjectName(QStringLiteral("cmdAnnuler"));
    annuler->setGeometry(twips::rect(2760, 960, 1215, 495));
    annuler->setToolTip(QStringLiteral("Cliquez ici pour annuler."));
    connect(annuler, &QPushButton::clicked, this, &PasswordDialog::onAnnuler);

    // A focused button takes Enter itself, as on the system's dialogs.
    ok->setAutoDefault(true);
    annuler->setAutoDefault(true);
    setTabOrder(m_txtMotDePasse, ok);
    setTabOrder(ok, annuler);
    m_txtMotDePasse->setFocus();
}

void PasswordDialog::releaseStartPage()
{
    m_answered = true;
    if (m_startPage)
        m_startPage->setEnabled(true);
}

void PasswordDialog::onOK()
{
    if (m_answered)
        return;
    releaseStartPage();
    emit okPressed(m_txtMotDePasse->text());
    close();
    if (m_startPage) {
        m_startPage->show();
        m_startPage->raise();
        m_startPage->activateWindow();
    }
}

void PasswordDialog::onAnnuler()
{
    if (m_answered)
        return;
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
    if (!m_answered)
        cancel();
    QWidget::closeEvent(event);
}

void PasswordDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onOK();
        return;
    case Qt::Key_Escape:
        onAnnuler();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

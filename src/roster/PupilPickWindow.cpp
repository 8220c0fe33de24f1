/*
 * Builds the fixed-size window that both renames and removes a pupil of a class. The constructor
 * names and sizes it by purpose, builds the controls, then disables the start page and centres
 * itself. OK, Return and Enter emit okPressed() and leave the window open for the caller.
 */
#include "PupilPickWindow.h"

#include "platform/Messages.h"

#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/WindowStyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

PupilPickWindow::PupilPickWindow(Purpose purpose, const QString &className, const QStringList &pupils,
                                 const QString &current, QWidget *startPage)
    : PageLockWindow(startPage)
    , m_purpose(purpose)
    , m_className(className)
{
    const bool rename = purpose == Purpose::Rename;
    setObjectName(rename ? QStringLiteral("frmRenommerElève") : QStringLiteral("frmRetirerElève"));
    // Closing deletes the window, so no plain pointer to it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(rename ? messages::renamePupilTitle() : messages::removePupilTitle());
    windowstyle::setFrame(this, windowstyle::Frame::FixedNoClose);
    // Sizes are in twips. The rename form is 720 twips taller, which leaves room for the new-name
    // row placed at 4080.
    windowstyle::setClientSize(this, 5520, rename ? 5040 : 4320);
    windowstyle::setBackground(this, colors::rgb(192, 255, 192));
    setFont(fonts::font(fonts::timesNewRoman, 12));
    setupControls(pupils, current);
    lockPage();
    windowstyle::centreOnScreen(this);
}

void PupilPickWindow::setupControls(const QStringList &pupils, const QString &current)
{
    const QFont bold = fonts::font(fonts::timesNewRoman, 12, true);
    windowstyle::addLabel(this, QStringLiteral("lblElèves"), messages::pupilsOfClass(m_className), 240, 180, 3600, 375,
                          bold);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstElèves"));
    m_list->setGeometry(twips::rect(240, 600, 3600, 3360));
    m_list->addItems(pupils);
    m_list->setToolTip(messages::pickPupilToolTip());
    // The match is exact and case-sensitive: with pupils "Léa" and "léa", current "léa" selects
    // only the second.
    const QList<QListWidgetItem *> found = m_list->findItems(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An empty current name, or one not in the list, falls back to the first row; an empty list
    // selects nothing.
    if (!current.isEmpty() && !found.isEmpty())
        m_list->setCurrentItem(found.first());
    else if (m_list->count() > 0)
        m_list->setCurrentRow(0);

    QPushButton *ok =
        windowstyle::addButton(this, QStringLiteral("cmdOK"), messages::okCaption(), 4080, 600, 1215, 495);
    QPushButton *cancel =
        windowstyle::addButton(this, QStringLiteral("cmdAnnuler"), messages::cancelCaption(), 4080, 1320, 1215, 495);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PupilPickWindow::okPressed);
    // Annuler only closes, and PageLockWindow's closeEvent enables the start page again.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    if (m_purpose == Purpose::Rename) {
        windowstyle::addLabel(this, QStringLiteral("lblNouveauNom"), messages::newNameLabel(), 240, 4140, 1680, 375,
                              bold);
        m_newName = new QLineEdit(this);
        m_newName->setObjectName(QStringLiteral("txtNouveauNom"));
        m_newName->setGeometry(twips::rect(1980, 4080, 3315, 405));
        m_newName->setToolTip(messages::newNameToolTip());
        // Starts from the chosen name: a typing mistake is fixed in place.
        const auto copyChosen = [this] { m_newName->setText(chosenPupil()); };
        // Each change of row rewrites the field, so text typed there is lost when another pupil is
        // picked.
        connect(m_list, &QListWidget::currentRowChanged, this, copyChosen);
        copyChosen();
        setTabOrder(m_list, m_newName);
        setTabOrder(m_newName, ok);
        m_newName->setFocus();
        m_newName->selectAll();
    } else {
        setTabOrder(m_list, ok);
        m_list->setFocus();
    }
    setTabOrder(ok, cancel);
}

QString PupilPickWindow::chosenPupil() const
{
    const QListWidgetItem *item = m_list->currentItem();
    // A current item that is not selected counts as no choice, and an empty text is returned.
    return item && item->isSelected() ? item->text() : QString();
}

QString PupilPickWindow::newName() const
{
    // Empty in the removal form, where no field is built.
    return m_newName ? m_newName->text() : QString();
}

void PupilPickWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter emit okPressed() directly. Other keys, Escape included, go to
        // PageLockWindow.
        emit okPressed();
        return;
    default:
        PageLockWindow::keyPressEvent(event);
    }
}

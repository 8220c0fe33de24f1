/*
 * A top-level window that disables the given window on lockPage() and re-enables it on close. It
 * gives that window the keyboard only if the close was accepted.
 */
#include "PageLockWindow.h"

#include "WindowStyle.h"

#include <QCloseEvent>
#include <QKeyEvent>

PageLockWindow::PageLockWindow(QWidget *lockedWindow)
    : QWidget(nullptr)
    , m_locked(lockedWindow)
{
    windowstyle::setOpener(this, lockedWindow);
}

void PageLockWindow::lockPage()
{
    // If no window was given, or it has since been deleted, locking does nothing.
    if (!m_locked)
        return;
    m_locked->setEnabled(false);
    windowstyle::passKeyboardWhileDisabled(m_locked, this);
}

void PageLockWindow::closeEvent(QCloseEvent *event)
{
    if (m_locked)
        m_locked->setEnabled(true);
    QWidget::closeEvent(event);
    if (event->isAccepted())
        windowstyle::giveKeyboardTo(m_locked);
}

void PageLockWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

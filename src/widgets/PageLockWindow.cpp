#include "PageLockWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

// Not a child of the locked window: disabling that window would disable it too.
PageLockWindow::PageLockWindow(QWidget *lockedWindow)
    : QWidget(nullptr)
    , m_locked(lockedWindow)
{
}

void PageLockWindow::lockPage()
{
    if (m_locked)
        m_locked->setEnabled(false);
}

void PageLockWindow::closeEvent(QCloseEvent *event)
{
    if (m_locked)
        m_locked->setEnabled(true);
    QWidget::closeEvent(event);
}

void PageLockWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

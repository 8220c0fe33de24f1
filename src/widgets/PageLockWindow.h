#pragma once

#include <QPointer>
#include <QWidget>

// A window that acts as a modal dialog without blocking the event loop: it
// disables another window (the start page) while it is open and enables it
// again however it closes — by its own button, by Escape, or by the window
// system — so that window never stays disabled, and gives it the keyboard
// back. It is a dialog of that window for the window manager (kept above
// it and out of the task bar) without being its child: disabling the start
// page would disable it too.
class PageLockWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PageLockWindow(QWidget *lockedWindow);

protected:
    void lockPage();
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the window: its way-out button is the cancel button.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QWidget> m_locked;
};

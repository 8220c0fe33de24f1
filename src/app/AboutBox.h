#pragma once

#include "widgets/PageLockWindow.h"

// frmApropos: disables the start page while it is shown; its OK button is
// the only way out (Enter and Escape press it, and a close from the window
// system does the same).
class AboutBox : public PageLockWindow
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *startPage);

public slots:
    void onOk();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

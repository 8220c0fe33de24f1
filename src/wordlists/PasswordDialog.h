#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;

// frmMotDePasse: disables the start page while it is open. OK and Annuler
// each enable the page again first; the menu changes that follow are the
// controller's. There is no close box: a close from the window system ends
// the dialog as Annuler does, so the page never stays disabled.
class PasswordDialog : public QWidget
{
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget *startPage);

    QLineEdit *passwordBox() const { return m_passwordBox; }

public slots:
    void onOk();
    void onCancel();

signals:
    void okPressed(const QString &typed);
    void cancelPressed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setupUi();
    void releaseStartPage();
    void cancel();

    QPointer<QWidget> m_startPage;
    QLineEdit *m_passwordBox = nullptr;
    bool m_answered = false;
};

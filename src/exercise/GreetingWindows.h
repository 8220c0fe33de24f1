#pragma once

#include <QObject>
#include <QPointer>

class BravoWindow;
class FinWindow;
class SoundPlayer;
class Session;

// frmBravo and frmFin exist at most once for the whole program: every
// exercise window shows and closes the same two. Showing a closed one creates
// it anew (its sound and animation start over); that is how two exercise
// windows whose display timers overlap interfere.
class GreetingWindows : public QObject
{
    Q_OBJECT
public:
    GreetingWindows(const Session &session, SoundPlayer *sounds, QObject *parent = nullptr);
    ~GreetingWindows() override;

    // `by` is the exercise window whose timer asks; closing that window
    // later closes the greeting it was showing, which has no close box.
    void showBravo(QObject *by);
    void closeBravo();
    void showFin(QObject *by);
    void closeFin();
    void closeShownBy(QObject *by);

    BravoWindow *bravo() const;
    FinWindow *fin() const;

private:
    const Session &m_session;
    SoundPlayer *m_sounds;
    QPointer<BravoWindow> m_bravo;
    QPointer<FinWindow> m_fin;
    QPointer<QObject> m_bravoShownBy;
    QPointer<QObject> m_finShownBy;
};

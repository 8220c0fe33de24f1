#pragma once

#include <QWidget>

class SoundPlayer;

// frmFin: a small green "Fin" for a series below 90 points. Frameless and
// without close box: only the exercise windows' display timers open and close it.
class FinWindow : public QWidget
{
    Q_OBJECT
public:
    // Creation plays the Fin sound when sounds are on.
    FinWindow(bool soundsOn, SoundPlayer *sounds);
};

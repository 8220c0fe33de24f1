#pragma once

#include "platform/SoundPlayer.h"

#include <QObject>

#include <array>

class QSoundEffect;

// Plays the WAV files embedded in the sound plugin with QSoundEffect. Each effect is created on
// first use, so start-up loads no audio at all. On a machine without a sound
// card QSoundEffect only warns; nothing here waits for the end of a sound.
class QtSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject *parent = nullptr);
    void play(Sound sound) override;

private:
    std::array<QSoundEffect *, 5> m_effects{};
};

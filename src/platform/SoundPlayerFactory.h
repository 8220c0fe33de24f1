#pragma once

#include "platform/SoundPlayer.h"

#include <QtPlugin>

#include <memory>

// What the sound plugin gives the program: a player on Qt Multimedia, which
// the start-up does not load.
class SoundPlayerFactory
{
public:
    virtual ~SoundPlayerFactory() = default;
    virtual std::unique_ptr<SoundPlayer> createSoundPlayer() = 0;
};

#define SoundPlayerFactory_iid "org.scriboline.SoundPlayerFactory/1.0"
Q_DECLARE_INTERFACE(SoundPlayerFactory, SoundPlayerFactory_iid)

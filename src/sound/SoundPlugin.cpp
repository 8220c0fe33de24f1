/*
 * Hands the program a new QtSoundPlayer, owned by the caller.
 */
#include "SoundPlugin.h"

#include "QtSoundPlayer.h"

std::unique_ptr<SoundPlayer> SoundPlugin::createSoundPlayer()
{
    return std::make_unique<QtSoundPlayer>();
}

#pragma once

#include "platform/SoundPlayerFactory.h"

#include <QObject>

// The plugin that the program loads the first time a sound plays.
class SoundPlugin : public QObject, public SoundPlayerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayerFactory_iid)
    Q_INTERFACES(SoundPlayerFactory)
public:
    std::unique_ptr<SoundPlayer> createSoundPlayer() override;
};

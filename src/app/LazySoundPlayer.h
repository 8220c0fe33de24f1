#pragma once

#include "PluginLoader.h"
#include "platform/SoundPlayer.h"

#include <QObject>

#include <memory>

class MessageBoxes;

// The sound player of the program: loads the sound plugin (Qt Multimedia)
// when the first sound plays. Without the plugin no sound plays, and the
// pupil's window says so once, after the call that wanted the sound.
class LazySoundPlayer : public SoundPlayer
{
public:
    LazySoundPlayer(const QString &pluginFolder, MessageBoxes &boxes);
    ~LazySoundPlayer() override;

    void play(Sound sound) override;

    const PluginLoader &plugin() const { return m_plugin; }
    bool ready() const { return m_player != nullptr; }

private:
    PluginLoader m_plugin;
    MessageBoxes &m_boxes;
    std::unique_ptr<SoundPlayer> m_player;
    // Cancels the pending message when the player goes first.
    QObject m_messageContext;
};

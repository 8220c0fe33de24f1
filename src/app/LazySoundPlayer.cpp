/*
 * Plays sounds through a player made by the sound plugin, which is loaded on the first play. If
 * loading fails, one error box is queued for whichever window is active when the event loop next
 * runs.
 */
#include "LazySoundPlayer.h"

#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/SoundPlayerFactory.h"

#include <QApplication>
#include <QTimer>

LazySoundPlayer::LazySoundPlayer(const QString &pluginFolder, MessageBoxes &boxes)
    : m_plugin(pluginFolder, QStringLiteral("sound"))
    , m_boxes(boxes)
{
}

LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(Sound sound)
{
    if (m_player) {
        m_player->play(sound);
        return;
    }
    // A failed load is never retried, so later sounds stay silent and the error box comes only
    // once.
    if (m_plugin.tried())
        return;
    if (SoundPlayerFactory *factory = m_plugin.as<SoundPlayerFactory>()) {
        m_player = factory->createSoundPlayer();
        m_player->play(sound);
        m_plugin.markReady();
        return;
    }
    // Shown once the exercise's own step is done, not in the middle of it.
    QTimer::singleShot(0, &m_messageContext, [this] {
        m_boxes.error(QApplication::activeWindow(), messages::soundPartMissing(m_plugin.filePath()));
    });
}

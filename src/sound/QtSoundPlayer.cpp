/*
 * Plays each Sound from a WAV in the program's Qt resources through one QSoundEffect per sound.
 * Each effect is created on its first play and owned by the player.
 */
#include "QtSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

const char *resourceFor(Sound sound)
{
    switch (sound) {
    case Sound::Success:
        return "qrc:/sounds/success.wav";
    case Sound::SyllableNarration:
        return "qrc:/sounds/syllable.wav";
    case Sound::WordNarration:
        return "qrc:/sounds/word.wav";
    case Sound::Bravo:
        return "qrc:/sounds/bravo.wav";
    case Sound::Fin:
        return "qrc:/sounds/fin.wav";
    }
    return "";
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QObject *parent)
    : QObject(parent)
{
}

void QtSoundPlayer::play(Sound sound)
{
    // This is a reference into the array, so the effect created below stays cached; the Sound's
    // value must be below 5.
    QSoundEffect *&effect = m_effects[static_cast<size_t>(sound)];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl(QString::fromLatin1(resourceFor(sound))));
    }
    // A sound asked again while it plays starts over, as a new click would.
    effect->stop();
    effect->play();
}

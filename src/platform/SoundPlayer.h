#pragma once

// The program's five recordings. Playing never blocks and never waits for a
// sound to end.
enum class Sound {
    Success,
    SyllableNarration,
    WordNarration,
    Bravo,
    Fin,
};

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

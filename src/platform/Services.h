#pragma once

class Clock;
class MessageBoxes;
class Printer;
class RandomSourceFactory;
class SoundPlayer;

// The seams handed to every window and command: the real program fills them
// with Qt implementations, tests with doubles.
struct Services
{
    MessageBoxes *boxes = nullptr;
    SoundPlayer *sounds = nullptr;
    Clock *clock = nullptr;
    RandomSourceFactory *random = nullptr;
    Printer *printer = nullptr;
};

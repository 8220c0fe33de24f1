#pragma once

class Clock;
class MessageBoxes;
class MountInfo;
class PasswordHasher;
class PrintService;
class ProgressChart;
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
    PrintService *printing = nullptr;
    ProgressChart *charts = nullptr;
    PasswordHasher *hasher = nullptr;
    MountInfo *mounts = nullptr; // none: the class folder's storage is not checked
};

#pragma once

#include "platform/Clock.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtSoundPlayer.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "results/QtPrinter.h"

// The real seams of the running program.
class QtServices
{
public:
    QtServices();
    Services services();

private:
    QtMessageBoxes m_boxes;
    QtSoundPlayer m_sounds;
    SystemClock m_clock;
    ClockSeededRandomFactory m_random;
    QtPrinter m_printer;
};

#pragma once

#include "chart/QtProgressChart.h"
#include "passwordhash/QtPasswordHasher.h"
#include "platform/Clock.h"
#include "platform/MountInfo.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "printing/QtPrintService.h"
#include "sound/QtSoundPlayer.h"
#include "widgets/QtMessageBoxes.h"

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
    QtPrintService m_printing;
    QtProgressChart m_charts;
    QtPasswordHasher m_hasher;
    ProcMountInfo m_mounts;
};

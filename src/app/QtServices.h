#pragma once

#include "PluginServices.h"
#include "platform/Clock.h"
#include "platform/MountInfo.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "widgets/QtMessageBoxes.h"

// The real seams of the running program. Sounds, printing, the progress
// chart and the password hash come from plugins beside the program, loaded
// on first use. Destroy it before the QApplication: the objects the plugins
// made go with it.
class QtServices
{
public:
    QtServices();
    Services services();

private:
    QtMessageBoxes m_boxes;
    SystemClock m_clock;
    ClockSeededRandomFactory m_random;
    PluginServices m_plugins;
    ProcMountInfo m_mounts;
};

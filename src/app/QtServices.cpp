#include "QtServices.h"

#include <QtGlobal>

// The embedded sounds and icon live in the static ui library; naming their
// initialiser here keeps the linker from dropping them.
static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

QtServices::QtServices()
{
    initAssets();
}

Services QtServices::services()
{
    Services s;
    s.boxes = &m_boxes;
    s.sounds = &m_sounds;
    s.clock = &m_clock;
    s.random = &m_random;
    s.printing = &m_printing;
    s.charts = &m_charts;
    s.hasher = &m_hasher;
    s.mounts = &m_mounts;
    return s;
}

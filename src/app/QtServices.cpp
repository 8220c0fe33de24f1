#include "QtServices.h"

QtServices::QtServices() = default;

Services QtServices::services()
{
    Services s;
    s.boxes = &m_boxes;
    s.sounds = &m_sounds;
    s.clock = &m_clock;
    s.random = &m_random;
    s.printer = &m_printer;
    return s;
}

// Compiled by the layering test only: a roster file may use core.
#include "core/Session.h"

int layeringProbeAllowed()
{
    return sizeof(Session) > 0 ? 0 : 1;
}

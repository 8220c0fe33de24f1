// Compiled by the layering test only: this must NOT compile, because roster
// does not link exercise and so cannot see its headers.
#include "exercise/ExerciseWindow.h"

int layeringProbeForbidden()
{
    return 0;
}

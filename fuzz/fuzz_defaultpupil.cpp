// DEFAUT.txt as the start page restores it.
#include "FuzzFolder.h"
#include "core/DefaultPupilFile.h"
#include "core/ProgramFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzfolder::enter();
    fuzzfolder::put(QStringLiteral("DEFAUT.txt"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Only a successful restore goes further. The restored pupil and class names then pass through
    // the result-file lookup and both name checks, none of which may crash.
    if (const auto restored = DefaultPupilFile().restore()) {
        programfiles::resultFile(restored->pupil);
        programfiles::pupilNameProblem(restored->pupil);
        programfiles::classNameProblem(restored->className);
    }
    return 0;
}

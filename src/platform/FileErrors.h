#pragma once

#include <QString>

// The one place where a failure of the file system becomes a French
// sentence for the "Erreur" box. No English system text ever reaches a
// window: strerror() and QFileDevice::errorString() are never shown.
namespace fileerrors {

// Whether the failed call was reading or writing: "no right" reads
// differently for the two.
enum class Access {
    Read,
    Write
};

// errorNumber is an errno value (ENOSPC, EFBIG, EROFS...).
QString reason(int errorNumber, Access access = Access::Write);

} // namespace fileerrors

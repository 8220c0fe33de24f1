#include "PupilNameRules.h"

#include "platform/Messages.h"

#include "NameChoice.h"
#include "core/ProgramFiles.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"

PupilNameRules::Problem PupilNameRules::problem(const QString &name)
{
    Problem found;
    // The pupil dialog's own checks first: the same name is refused the same way.
    found.message = NameChoice::problemWith(NameKind::Pupil, name);
    const QString fileName = programfiles::resultFile(name);
    if (!cp1252::canEncode(name)) {
        found.kind = Kind::NotStorable;
        found.reason = messages::reasonNotStorable(cp1252::firstUnencodable(name));
    } else if (!filenames::isSafe(fileName)) {
        found.kind = Kind::Unsafe;
        found.reason = messages::reasonUnsafe();
    } else if (programfiles::isOwnFile(fileName)) {
        found.kind = Kind::ProgramFile;
        found.reason = messages::reasonProgramFile(fileName);
    } else if (!filenames::fitsEveryFileSystem(fileName)) {
        found.kind = Kind::TooLong;
        found.message = messages::pupilNameTooLong();
        found.reason = messages::reasonTooLong();
    } else if (!found.message.isEmpty()) {
        // A rule the dialog has and this list does not know yet.
        found.kind = Kind::Unsafe;
        found.reason = found.message;
    }
    return found;
}

#pragma once

#include <QString>

// The checks every file name built from user text passes before a file is
// opened, whatever storage holds the class folder: a local disk, a USB key
// (FAT, case-insensitive, 255 characters a name) or a school share (SMB,
// case-insensitive too).
namespace filenames {

// True when fileName is a plain file name of the working directory: no path
// separator, no "..", no control character, none of the characters Windows
// forbids, and no reserved device name. A name read from a hand-edited list
// can therefore never reach a file outside the working folder.
bool isSafe(const QString &fileName);

// The French text of the "Erreur" box for a refused name.
QString unsafeMessage(const QString &fileName);

// Every file system of a class folder takes names of 255 bytes (ext4, in
// UTF-8) or 255 characters (FAT, SMB); the UTF-8 count is the stricter.
inline constexpr int maxNameBytes = 255;
// The longest name the program derives from fileName: its lock with a
// temporary file's suffix ("Léa.txt.lock.~scriboline-XXXXXX").
int longestDerivedNameBytes(const QString &fileName);
// True when every name derived from fileName fits maxNameBytes.
bool fitsEveryFileSystem(const QString &fileName);

// True when a and b name one file on case-insensitive storage (Windows-1252
// letters fold to one case: "classes" and "CLASSES", "élise" and "ÉLISE").
bool sameIgnoringCase(const QString &a, const QString &b);

// Why fileName cannot be used (unsafe, too long), in French; empty when it can.
QString nameProblem(const QString &fileName);

} // namespace filenames

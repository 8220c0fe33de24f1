#pragma once

#include <QString>

// The one check every file name built from user text passes before a file
// is opened.
namespace filenames {

// True when fileName is a plain file name of the working directory: no path
// separator, no "..", no control character, none of the characters Windows
// forbids, and no reserved device name. A name read from a hand-edited list
// can therefore never reach a file outside the working folder.
bool isSafe(const QString &fileName);

// The French text of the "Erreur" box for a refused name.
QString unsafeMessage(const QString &fileName);

} // namespace filenames

#pragma once

#include <QString>

// Names of the program's files in the working directory, and the one check
// every name built from user text passes before a file is opened.
namespace filenames {

inline QString classes() { return QStringLiteral("CLASSES.txt"); }
inline QString defaultPupil() { return QStringLiteral("DEFAUT.txt"); }
QString wordList(int level);                 // "Fichier4.txt"
QString pupilList(const QString &className); // "ELEVES" + class + ".txt"
QString resultFile(const QString &pupil);    // pupil + ".txt"

// True when fileName is a plain file name of the working directory: no path
// separator, no "..", no control character, none of the characters Windows
// forbids, and no reserved device name. A name read from a hand-edited list
// can therefore never reach a file outside the working folder.
bool isSafe(const QString &fileName);

// The French text of the "Erreur" box for a refused name.
QString unsafeMessage(const QString &fileName);

// True when pupil + ".txt" would be one of the program's own files
// (CLASSES, DEFAUT, Fichier1..Fichier10, ELEVES...): a result line would
// then land in a list.
bool isOwnFile(const QString &fileName);

} // namespace filenames

#pragma once

#include <QString>

// Names of the program's own files in the class folder.
namespace programfiles {

inline QString classes()
{
    return QStringLiteral("CLASSES.txt");
}
inline QString defaultPupil()
{
    return QStringLiteral("DEFAUT.txt");
}
QString wordList(int level);                 // "Fichier4.txt"
QString pupilList(const QString &className); // "ELEVES" + class + ".txt"
QString resultFile(const QString &pupil);    // pupil + ".txt"

// True when fileName is one of the program's own lists (CLASSES, DEFAUT,
// the word lists, a pupil list): a pupil named so would have result lines
// appended to a list.
bool isOwnFile(const QString &fileName);

} // namespace programfiles

#pragma once

#include <QString>
#include <QStringList>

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
// appended to a list. Case is ignored, as on a USB key or a school share,
// where "fichier3.txt" is Fichier3.txt.
bool isOwnFile(const QString &fileName);
// The program's own file that fileName names ("Fichier3.txt" for
// "fichier3.txt"), or a null text.
QString ownFileMatching(const QString &fileName);

// The name of names that differs from name only in case ("CM1" for "cm1"),
// or a null text. On case-insensitive storage the two would share one file.
QString caseTwinIn(const QStringList &names, const QString &name);

// Why a name cannot become a class or a pupil (in French), or an empty text:
// a character Windows-1252 cannot hold, a file name that is unsafe or too
// long for a USB key (a class names its pupil list file, a pupil a result
// file), or a pupil whose result file would be one of the program's own
// files. Names are never trimmed.
QString classNameProblem(const QString &name);
QString pupilNameProblem(const QString &name);

} // namespace programfiles

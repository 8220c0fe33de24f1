/*
 * Builds the names of the program's own files in the class folder from fixed stems and the ".txt"
 * extension, and checks proposed class and pupil names against them. ownFileMatching compares a
 * file name, ignoring case, with CLASSES.txt, DEFAUT.txt, any pupil list and each word list, and
 * returns the program's spelling of the match; isOwnFile and pupilNameProblem build on it.
 * classNameProblem and pupilNameProblem share commonProblem, which tests the encoding before the
 * file-name rules.
 */
#include "ProgramFiles.h"

#include "LevelTable.h"
#include "platform/Cp1252.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

namespace programfiles {

namespace {
const QString kWordListStem = QStringLiteral("Fichier");
const QString kPupilListStem = QStringLiteral("ELEVES");
const QString kExtension = QStringLiteral(".txt");
} // namespace

QString wordList(int level)
{
    // wordList(4) gives "Fichier4.txt".
    return kWordListStem + QString::number(level) + kExtension;
}

QString pupilList(const QString &className)
{
    return kPupilListStem + className + kExtension;
}

QString resultFile(const QString &pupil)
{
    return pupil + kExtension;
}

QString ownFileMatching(const QString &fileName)
{
    constexpr auto anyCase = Qt::CaseInsensitive;
    if (!fileName.endsWith(kExtension, anyCase))
        return {};
    // The stem is the name without its last four characters, the extension in whatever case it was
    // written.
    const QString stem = fileName.chopped(kExtension.size());
    for (const QString &own : {classes(), defaultPupil()}) {
        if (filenames::sameIgnoringCase(fileName, own))
            return own;
    }
    // Any stem starting with ELEVES in any case is a pupil list; the answer spells the stem as
    // "ELEVES" and keeps the class part as given, so "elevesCM1.TXT" gives "ELEVESCM1.txt".
    if (stem.startsWith(kPupilListStem, anyCase))
        return kPupilListStem + stem.mid(kPupilListStem.size()) + kExtension;
    // Word lists run from level 1 to levels::count, each compared ignoring case.
    for (int level = 1; level <= levels::count; ++level) {
        if (filenames::sameIgnoringCase(fileName, wordList(level)))
            return wordList(level);
    }
    return {};
}

bool isOwnFile(const QString &fileName)
{
    return !ownFileMatching(fileName).isEmpty();
}

QString caseTwinIn(const QStringList &names, const QString &name)
{
    for (const QString &other : names) {
        // The identical name is not its own twin; the first name that differs only in case is
        // returned.
        if (other != name && filenames::sameIgnoringCase(other, name))
            return other;
    }
    return {};
}

namespace {
QString commonProblem(const QString &name, const QString &fileName)
{
    // The encoding is checked first, so a name holding a character Windows-1252 cannot hold
    // reports that character rather than any file-name problem.
    if (!cp1252::canEncode(name))
        return TextFile::unencodableMessage(cp1252::firstUnencodable(name));
    return filenames::nameProblem(fileName);
}
} // namespace

QString classNameProblem(const QString &name)
{
    return commonProblem(name, pupilList(name));
}

QString pupilNameProblem(const QString &name)
{
    const QString fileName = resultFile(name);
    if (const QString problem = commonProblem(name, fileName); !problem.isEmpty())
        return problem;
    // A pupil "fichier3" gives "fichier3.txt", which matches "Fichier3.txt", so the name is
    // refused with the program file's spelling.
    if (const QString own = ownFileMatching(fileName); !own.isEmpty())
        return messages::pupilNameIsAProgramFile(name, own);
    return {};
}

} // namespace programfiles

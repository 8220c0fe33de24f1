#include "ProgramFiles.h"

#include "LevelTable.h"

namespace programfiles {

namespace {
const QString kWordListStem = QStringLiteral("Fichier");
const QString kPupilListStem = QStringLiteral("ELEVES");
const QString kExtension = QStringLiteral(".txt");
} // namespace

QString wordList(int level)
{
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

bool isOwnFile(const QString &fileName)
{
    if (!fileName.endsWith(kExtension))
        return false;
    const QString stem = fileName.chopped(kExtension.size());
    if (stem == QLatin1String("CLASSES") || stem == QLatin1String("DEFAUT") || stem.startsWith(kPupilListStem))
        return true;
    if (!stem.startsWith(kWordListStem))
        return false;
    bool isNumber = false;
    const int level = stem.mid(kWordListStem.size()).toInt(&isNumber);
    return isNumber && level >= 1 && level <= levels::count && wordList(level) == fileName;
}

} // namespace programfiles

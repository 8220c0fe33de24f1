#include "ResultFile.h"

#include "ResultLine.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"

ResultFile::ResultFile(const QString &pupil) : m_fileName(filenames::resultFile(pupil)) {}

bool ResultFile::hasSafeName() const
{
    return filenames::isSafe(m_fileName);
}

bool ResultFile::exists() const
{
    return hasSafeName() && TextFile::exists(m_fileName);
}

bool ResultFile::append(int level, int points, const QDate &date, QString *error) const
{
    if (!hasSafeName()) {
        if (error)
            *error = filenames::unsafeMessage(m_fileName);
        return false;
    }
    return TextFile::appendLine(m_fileName, resultline::format(level, points, date), error);
}

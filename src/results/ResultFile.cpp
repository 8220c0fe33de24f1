/*
 * Wraps one pupil's result file. Each operation checks the derived file name before calling
 * TextFile, and treats a refused name as no file.
 */
#include "ResultFile.h"

#include "ResultLine.h"
#include "platform/FileNames.h"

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

bool ResultFile::readText(QString *text, QString *error) const
{
    text->clear();
    // A missing file is success with an empty text, not an error.
    if (!exists())
        return true;
    return TextFile::readText(m_fileName, text, error);
}

TextLines ResultFile::readLines() const
{
    if (!hasSafeName())
        return {};
    return TextFile::readLines(m_fileName);
}

TextLines ResultFile::linesOfLevel(const QString &levelText) const
{
    TextLines selected = readLines();
    // Only the line list is filtered; the exists, ok and error fields come unchanged from
    // readLines().
    selected.lines.removeIf([&](const QString &line) { return !resultline::matchesLevel(line, levelText); });
    return selected;
}

bool ResultFile::remove(QString *error) const
{
    // A refused name reports success without touching any file.
    if (!hasSafeName())
        return true;
    return TextFile::remove(m_fileName, error);
}

#include "ResultFile.h"

#include "platform/Messages.h"

#include "LevelTable.h"
#include "ProgramFiles.h"
#include "ResultLine.h"
#include "StorageLimits.h"
#include "platform/FileLock.h"
#include "platform/FileNames.h"

#include <QRegularExpression>

ResultFile::ResultFile(const QString &pupil)
    : m_fileName(programfiles::resultFile(pupil))
{
}

bool ResultFile::hasSafeName() const
{
    // A pupil called "CLASSES" or "Fichier4" (from a hand-edited list) has
    // no result file: that ".txt" is one of the program's lists.
    return filenames::isSafe(m_fileName) && !programfiles::isOwnFile(m_fileName);
}

bool ResultFile::exists() const
{
    return hasSafeName() && TextFile::exists(m_fileName);
}

bool ResultFile::append(int level, int points, const QDate &date, QString *error) const
{
    if (!hasSafeName()) {
        if (error)
            *error = filenames::isSafe(m_fileName) ? messages::resultFileIsAList(m_fileName)
                                                   : filenames::unsafeMessage(m_fileName);
        return false;
    }
    // Under the file's lock: two PCs finishing a series for one pupil at
    // once (or an older copy's deletion) never mix their lines.
    FileLock lock(m_fileName);
    QString failure;
    if (lock.take(FileLock::waitMs, &failure)
        && TextFile::appendLine(m_fileName, resultline::format(level, points, date), &failure))
        return true;
    if (error)
        *error = messages::scoreNotRecorded(failure);
    return false;
}

bool ResultFile::readText(QString *text, QString *error) const
{
    text->clear();
    if (!exists())
        return true;
    return TextFile::readText(m_fileName, storagelimits::resultFiles, text, error);
}

TextLines ResultFile::readLines() const
{
    if (!hasSafeName())
        return {};
    return TextFile::readLines(m_fileName, storagelimits::resultFiles);
}

TextLines ResultFile::linesOfLevel(const QString &levelText) const
{
    TextLines selected = readLines();
    selected.lines.removeIf([&](const QString &line) { return !resultline::matchesLevel(line, levelText); });
    return selected;
}

bool ResultFile::remove(QString *error) const
{
    if (!hasSafeName())
        return true;
    // Under the file's lock: a series ending on another PC meanwhile is
    // either recorded before, or creates the file anew after.
    FileLock lock(m_fileName);
    if (!lock.take(FileLock::waitMs, error))
        return false;
    return TextFile::remove(m_fileName, error);
}

std::optional<ResultFile::Series> ResultFile::parseLine(const QString &line)
{
    // Level, score (its pad blank optional) and date; the round trip below
    // then holds every blank to its place.
    static const QRegularExpression layout(
        QStringLiteral("^   (\\d{1,2}) {8,9}(\\d{1,3}) {9}(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch match = layout.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    Series series;
    series.level = match.captured(1).toInt();
    series.points = match.captured(2).toInt();
    series.date = QDate(match.captured(5).toInt(), match.captured(4).toInt(), match.captured(3).toInt());
    if (series.level < 1 || series.level > levels::count || series.points > series::maxScore || !series.date.isValid())
        return std::nullopt;
    if (resultline::format(series.level, series.points, series.date) != line)
        return std::nullopt;
    return series;
}

ResultFile::SeriesList ResultFile::readSeries() const
{
    const TextLines lines = readLines();
    SeriesList list;
    list.exists = lines.exists;
    list.ok = lines.ok;
    list.error = lines.error;
    for (const QString &line : lines.lines) {
        if (const std::optional<Series> series = parseLine(line))
            list.series.append(*series);
        else
            ++list.skippedLines;
    }
    return list;
}

/*
 * Parses the text typed into the level prompt and maps an exact level text to its print title.
 * readNumber keeps only the leading number and never fails: anything unreadable is 0 and overflow
 * is pinned to ±1e308. title() accepts only the canonical digits of a level, which is why the
 * box's acceptance and the level's lookup can disagree.
 */
#include "LevelInput.h"

#include "core/LevelTable.h"

namespace levelinput {

namespace {

// Only ASCII digits count, not other Unicode digits.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipDigits(const QString &s, qsizetype i)
{
    while (i < s.size() && isDigit(s.at(i)))
        ++i;
    return i;
}

} // namespace

double readNumber(const QString &text)
{
    // Spaces and tabs are removed everywhere, so "1 0" reads as 10.
    QString s;
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            s += c;
    }

    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
        ++i;
    const qsizetype intStart = i;
    i = skipDigits(s, i);
    // Digits are counted on both sides of the point, so ".5" reads 0.5 while ".", "+" or "-" alone
    // read 0.
    qsizetype digits = i - intStart;
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        const qsizetype fracEnd = skipDigits(s, i + 1);
        digits += fracEnd - (i + 1);
        i = fracEnd;
    }
    if (digits == 0)
        return 0;
    // For "4.5x" the scan stops at the "x": end is 3 and "4.5" is parsed.
    qsizetype end = i;
    // An exponent counts only when digits follow it: "1e" reads as 1.
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
            ++j;
        const qsizetype expEnd = skipDigits(s, j);
        if (expEnd > j)
            end = expEnd;
    }
    bool ok = false;
    // Only the scanned prefix is parsed, so trailing text such as "3abc" reads as 3.
    const double value = s.left(end).toDouble(&ok);
    // Only overflow can fail here; it is far out of range either way.
    return ok ? value : (s.startsWith(QLatin1Char('-')) ? -1e308 : 1e308);
}

std::optional<QString> title(const QString &levelText)
{
    // Comparing with QString::number means "04", "4.0" or "+4" name no level.
    for (int level = 1; level <= levels::count; ++level) {
        if (levelText == QString::number(level))
            return levels::caption(level);
    }
    return std::nullopt;
}

} // namespace levelinput

#include "WordListFile.h"

#include "platform/Messages.h"

#include "ProgramFiles.h"
#include "core/LevelTable.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"

namespace {
QStringList toK(QStringList lines, int k)
{
    if (lines.size() > k)
        lines.erase(lines.begin() + k, lines.end());
    while (lines.size() < k)
        lines.append(QString());
    return lines;
}
} // namespace

int WordListFile::lineCount(int level)
{
    return levels::info(level).listSize;
}

QString WordListFile::fileName(int level)
{
    return programfiles::wordList(level);
}

WordList WordListFile::read(int level)
{
    const int k = lineCount(level);
    const TextLines read = TextFile::readLines(fileName(level));
    WordList list;
    list.exists = read.exists;
    list.readable = !read.exists || read.ok;
    list.error = read.error;
    list.items = toK(read.lines, k);
    return list;
}

bool WordListFile::write(int level, const QStringList &items, QString *error)
{
    // A line break inside an item (pasted text) would shift every later line.
    for (const QString &item : items) {
        if (item.contains(QLatin1Char('\n')) || item.contains(QLatin1Char('\r'))) {
            if (error)
                *error = messages::itemHasLineBreak(item.simplified());
            return false;
        }
    }
    return TextFile::rewrite(fileName(level), toK(items, lineCount(level)), error);
}

/*
 * Maps a level to its line count K and file name, and reads, parses and writes a level's list. toK
 * cuts or pads the lines so that every list holds exactly K items, while linesInFile keeps the
 * count found for isComplete.
 */
#include "WordListFile.h"

#include "platform/FileNames.h"
#include "platform/TextFile.h"

#include <array>

namespace {
constexpr std::array<int, 10> kLineCounts = {50, 148, 193, 138, 190, 44, 126, 250, 150, 96};

// For level 6, where K is 44, a file of 40 lines gets 4 empty items appended.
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
    // The level must lie between 1 and 10.
    Q_ASSERT(level >= 1 && level <= 10);
    return kLineCounts[std::size_t(level - 1)];
}

QString WordListFile::fileName(int level)
{
    return filenames::wordList(level);
}

WordList WordListFile::parse(int level, const QByteArray &bytes)
{
    WordList list;
    // Parsed bytes are taken as an existing file; readable keeps its default of true.
    list.exists = true;
    const QStringList lines = TextFile::splitLines(bytes);
    list.linesInFile = int(lines.size());
    list.items = toK(lines, lineCount(level));
    return list;
}

WordList WordListFile::read(int level)
{
    const int k = lineCount(level);
    const TextLines read = TextFile::readLines(fileName(level));
    WordList list;
    list.exists = read.exists;
    // A missing file is not a read failure: it stays readable, with every item empty.
    list.readable = !read.exists || read.ok;
    list.error = read.error;
    list.linesInFile = int(read.lines.size());
    list.items = toK(read.lines, k);
    return list;
}

bool WordListFile::write(int level, const QStringList &items, QString *error)
{
    // A line break inside an item (pasted text) would shift every later line.
    for (const QString &item : items) {
        // Every item is checked before anything is written, so one bad item leaves the file
        // untouched. Items beyond K are checked too, though toK drops them.
        if (item.contains(QLatin1Char('\n')) || item.contains(QLatin1Char('\r'))) {
            if (error)
                *error = QStringLiteral("« %1 » contient un retour à la ligne : chaque case doit tenir sur "
                                        "une seule ligne.")
                             .arg(item.simplified());
            return false;
        }
    }
    // A short list is padded with empty lines, so the file always gets K lines.
    return TextFile::rewrite(fileName(level), toK(items, lineCount(level)), error);
}

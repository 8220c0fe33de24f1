/*
 * Reads and saves one level's word list, always as exactly K items: toK trims or pads both what is
 * read and what is written. Reading takes the read lock, then flags the first non-text character;
 * saving checks the items, takes the file lock, optionally compares the disk with an earlier read,
 * and rewrites the whole file.
 */
#include "WordListFile.h"

#include "platform/Messages.h"

#include "ProgramFiles.h"
#include "StorageLimits.h"
#include "core/LevelTable.h"
#include "platform/FileLock.h"
#include "platform/FileNames.h"

namespace {

QStringList toK(QStringList lines, int k)
{
    if (lines.size() > k)
        lines.erase(lines.begin() + k, lines.end());
    while (lines.size() < k)
        lines.append(QString());
    return lines;
}

// Text a pupil can see and type: no control character (C0, DEL, C1: the
// bytes Windows-1252 leaves undefined decode to C1), no replacement of a
// broken UTF-8 sequence.
bool isText(char32_t c)
{
    // Tab is below 0x20 and so counts as not text; 0x7F..0x9F covers DEL and the C1 range, and
    // U+FFFD is refused too.
    return !(c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD);
}

void findNonText(WordList *list)
{
    for (int i = 0; i < list->items.size(); ++i) {
        for (const char32_t c : list->items.at(i).toUcs4()) {
            if (!isText(c)) {
                // Lines count from 1; only the first offending character of the first such line is
                // kept.
                list->nonTextLine = i + 1;
                list->nonTextCharacter = c;
                return;
            }
        }
    }
}

bool refuseItems(const QStringList &items, QString *error)
{
    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        // A line break inside an item (pasted text) would shift every later line.
        if (item.contains(QLatin1Char('\n')) || item.contains(QLatin1Char('\r'))) {
            if (error)
                *error = messages::itemHasLineBreak(item.simplified());
            return true;
        }
        // The list must stay readable: see storagelimits::wordLists.
        if (item.size() > storagelimits::wordLists.maxLineLength) {
            if (error)
                *error = messages::itemTooLong(i + 1, storagelimits::wordLists.maxLineLength);
            return true;
        }
    }
    return false;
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
    const ReadLock lock(fileName(level));
    const TextLines read = TextFile::readLines(fileName(level), storagelimits::wordLists);
    WordList list;
    list.exists = read.exists;
    // A missing file counts as readable, and all its items are empty.
    list.readable = !read.exists || read.ok;
    list.error = read.error;
    list.encoding = read.encoding;
    list.bytes = read.bytes;
    list.items = toK(read.lines, k);
    findNonText(&list);
    return list;
}

QByteArray WordListFile::bytesFor(int level, const QStringList &items)
{
    QByteArray bytes;
    if (!TextFile::joinLines(toK(items, lineCount(level)), &bytes, nullptr))
        return {};
    return bytes;
}

bool WordListFile::write(int level, const QStringList &items, QString *error)
{
    // With onDisk null the disk comparison is skipped, so the empty WordList passed as asRead is
    // never looked at.
    return writeIfUnchanged(level, items, WordList(), nullptr, error) == Save::Saved;
}

WordListFile::Save WordListFile::writeIfUnchanged(int level, const QStringList &items, const WordList &asRead,
                                                  WordList *onDisk, QString *error)
{
    // Checked before taking the lock, so a refused list never waits; items past K are dropped, not
    // checked.
    if (refuseItems(toK(items, lineCount(level)), error))
        return Save::Failed;
    const QString name = fileName(level);
    FileLock lock(name);
    if (!lock.take(FileLock::waitMs, error))
        return Save::Failed;
    if (onDisk) {
        // Re-read while the lock is held, so the comparison and the rewrite see the same file.
        const WordList now = read(level);
        if (!now.readable) {
            if (error)
                *error = now.error;
            return Save::Failed;
        }
        // A file created, deleted or changed since asRead all count as changed, and nothing is
        // written then.
        if (now.exists != asRead.exists || now.bytes != asRead.bytes) {
            *onDisk = now;
            return Save::ChangedOnDisk;
        }
    }
    return TextFile::rewrite(name, toK(items, lineCount(level)), error, &lock) ? Save::Saved : Save::Failed;
}

#pragma once

#include "platform/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Fichier<N>.txt: one item per line, exactly K lines for level N, verbatim.
struct WordList
{
    bool exists = false;  // false: no file (every item is empty)
    bool readable = true; // false: the file exists but could not be read
    QStringList items;    // always exactly K items
    QString error;
    TextEncoding encoding = TextEncoding::Windows1252;
    QByteArray bytes; // the file as read: a save compares the disk with it
    // The first of lines 1..K holding a character that is not text (a
    // control character, a byte Windows-1252 leaves undefined, a broken
    // UTF-8 sequence): 0 when there is none.
    int nonTextLine = 0;
    char32_t nonTextCharacter = 0;
};

class WordListFile
{
public:
    static int lineCount(int level); // K, the level table's listSize
    static QString fileName(int level);

    // Reads lines 1..K. Lines after K are ignored; a shorter file gives empty
    // items for the missing lines (the editor can then fill them in). A file
    // over storagelimits::wordLists is unreadable.
    static WordList read(int level);

    // Rewrites the whole file with exactly K lines (atomic, under the list's
    // lock). Refuses, writing nothing, an item the code page cannot hold (the
    // message names its line) or one holding a line break.
    static bool write(int level, const QStringList &items, QString *error);

    enum class Save {
        Saved,
        ChangedOnDisk, // another PC saved the list since asRead: nothing written
        Failed
    };
    // As write(), only if the file on disk is still the one asRead was read
    // from (same bytes, or still missing). When it is not, *onDisk gets the
    // list as it is now.
    static Save writeIfUnchanged(int level, const QStringList &items, const WordList &asRead, WordList *onDisk,
                                 QString *error);

    // The bytes write() puts on disk for items (K lines), for a caller that
    // must remember what it saved. Empty when they cannot be written.
    static QByteArray bytesFor(int level, const QStringList &items);
};

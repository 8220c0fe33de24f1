#pragma once

#include <QString>
#include <QStringList>

// Fichier<N>.txt: one item per line, exactly K lines for level N, verbatim.
struct WordList
{
    bool exists = false;  // false: no file (every item is empty)
    bool readable = true; // false: the file exists but could not be read
    QStringList items;    // always exactly K items
    QString error;
};

class WordListFile
{
public:
    static int lineCount(int level); // K, the level table's listSize
    static QString fileName(int level);

    // Reads lines 1..K. Lines after K are ignored; a shorter file gives empty
    // items for the missing lines (the editor can then fill them in).
    static WordList read(int level);

    // Rewrites the whole file with exactly K lines (atomic). Refuses, writing
    // nothing, an item the code page cannot hold or one holding a line break.
    static bool write(int level, const QStringList &items, QString *error);
};

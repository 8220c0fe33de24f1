#pragma once

#include <QString>
#include <QStringList>

// Fichier<N>.txt: one item per line, exactly K lines for level N, verbatim.
struct WordList
{
    bool exists = false;    // false: no file (every item is empty)
    bool readable = true;   // false: the file exists but could not be read
    int linesInFile = 0;    // lines actually found, before padding or cutting to K
    QStringList items;      // always exactly K items
    QString error;

    // Every item came from the file: it exists, was read and had K lines or more.
    bool isComplete(int k) const { return exists && readable && linesInFile >= k; }
};

class WordListFile
{
public:
    static int lineCount(int level); // K: 50, 148, 193, 138, 190, 44, 126, 250, 150, 96
    static QString fileName(int level);

    // Reads lines 1..K. Lines after K are ignored; a shorter file gives empty
    // items for the missing lines (the editor can then fill them in).
    static WordList read(int level);
    static WordList parse(int level, const QByteArray &bytes);

    // Rewrites the whole file with exactly K lines (atomic). Refuses, writing
    // nothing, an item the code page cannot hold or one holding a line break.
    static bool write(int level, const QStringList &items, QString *error);
};

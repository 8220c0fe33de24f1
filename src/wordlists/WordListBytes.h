#pragma once

#include "ListFinding.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>

// The byte-level form of a word list file: Windows-1252 text, CR LF after
// every line including the last, no byte order mark, a fixed line count.
class WordListBytes
{
public:
    struct Lines
    {
        QStringList items;      // decoded, line ends removed
        QSet<int> garbledLines; // lines (from 1) whose bytes are not Windows-1252 text
    };

    // Splits `bytes` into its items and appends a finding to *findings for
    // every breach of the form.
    static Lines scan(const QByteArray &bytes, int expectedLines, QList<ListFinding> *findings);

private:
    // The first breach in one line's bytes (terminator excluded), or an empty text.
    static QString byteBreach(const QByteArray &line);
};

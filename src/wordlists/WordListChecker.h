#pragma once

#include "ListFinding.h"
#include "core/LevelTable.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

class Dictionary;
class TextWidth;

// Checks one level's word list, given as the file's bytes, against what the
// program and the pupils expect of it: the file's form, the shape of each
// item, no duplicate, every word known to the French dictionary, nouns that
// agree with their determiner, and sentences that fit their boxes.
class WordListChecker
{
public:
    // A box that shows the sentences of a level, with the font it uses.
    struct SentenceBox
    {
        const char *name; // in French, for the findings
        int widthTwips;
        const char *family;
        double points;
        bool bold;
    };

    // Pixels a box loses to its border and inner margins.
    static constexpr int kBoxMarginPx = 8;

    WordListChecker(Dictionary &dictionary, const TextWidth &width);

    // Proper names that may be missing from the dictionary.
    void setAllowedNames(const QSet<QString> &names) { m_allowedNames = names; }

    QList<ListFinding> check(int level, const QByteArray &bytes) const;

    // False when the dictionary cannot be consulted: spelling and agreement
    // are then left unchecked, every other rule still applies.
    bool dictionaryAvailable() const;

    // The allow-list file: one name per line, Windows-1252; "#" starts a comment line.
    static QSet<QString> parseNameList(const QByteArray &bytes);

    static QList<SentenceBox> sentenceBoxes();
    // The width a sentence may take in `box`, in pixels.
    static int roomPx(const SentenceBox &box);

private:
    void checkSpelling(ItemKind kind, const QStringList &items, QList<ListFinding> *findings) const;
    void checkAgreement(const QStringList &items, QList<ListFinding> *findings) const;
    void checkWidths(const QStringList &items, QList<ListFinding> *findings) const;

    Dictionary &m_dictionary;
    const TextWidth &m_width;
    QSet<QString> m_allowedNames;
};

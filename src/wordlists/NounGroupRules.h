#pragma once

#include <QHash>
#include <QStringList>

// Noun groups of levels 8 and 9: a determiner, then a noun with its
// adjectives, possibly followed by a complement ("un verre de lait").
class NounGroupRules
{
public:
    // Breaches seen without a dictionary: number of words, a known
    // determiner first, the determiner's form before a vowel ("le arbre").
    static QStringList formBreaches(int minWords, int maxWords, const QString &item);

    // The words that must agree with the determiner: those after it, up to
    // the first preposition. Empty when the item does not start with a determiner.
    static QStringList wordsToAgree(const QString &item);

    // Gender and number agreement with the determiner, judged on the
    // dictionary's readings of each word (see Dictionary::analyses). A word
    // without any noun or adjective reading is not judged.
    static QStringList agreementBreaches(const QString &item, const QHash<QString, QStringList> &analyses);
};

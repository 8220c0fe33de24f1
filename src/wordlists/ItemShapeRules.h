#pragma once

#include <QStringList>

// What an item of each level must look like, judged on the item alone:
// letter counts, case, accents, capital and full stop, spaces. The checks that
// need the dictionary or the fonts are made elsewhere.
class ItemShapeRules
{
public:
    // The rules `item` breaks at `level` (1 to 10), in French; empty when none.
    static QStringList breaches(int level, const QString &item);

    static bool isVowel(QChar c);

private:
    static QStringList syllable(int letters, const QString &item);
    static QStringList plainWord(int level, const QString &item);
    static QStringList accentedWord(int level, const QString &item);
    static QStringList properName(const QString &item);
    static QStringList sentence(const QString &item);
};

#pragma once

#include "core/LevelTable.h"

#include <QStringList>

// What an item of a level must look like, judged on the item alone: letter
// counts, case, accents, capital and full stop, spaces, as the level's item
// rule says. The checks that need the dictionary or the fonts are made
// elsewhere.
class ItemShapeRules
{
public:
    // The rules `item` breaks at `level`, in French; empty when none.
    static QStringList breaches(int level, const QString &item);
    static QStringList breaches(const ItemRule &rule, const QString &item);

    static bool isVowel(QChar c);

private:
    static QStringList syllable(int letters, const QString &item);
    static QStringList plainWord(const ItemRule &rule, const QString &item);
    static QStringList accentedWord(const ItemRule &rule, const QString &item);
    static QStringList properName(const QString &item);
    static QStringList sentence(const QString &item);
};

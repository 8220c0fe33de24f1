/*
 * Checks one word-list item against its level's item rule and returns the French findings it
 * breaks. breaches first checks blanks on the raw item (empty line, blank at an edge, doubled
 * blank). It then trims the item and hands the text to the one checker that the rule's kind
 * selects; noun groups go to NounGroupRules::formBreaches. Blank findings come first, and the
 * kind's findings are appended after them. The helpers in the anonymous namespace test letters and
 * case, and levelHolding searches the level table for the level that owns a set of accented
 * letters.
 */
#include "ItemShapeRules.h"
#include "platform/Messages.h"

#include "NounGroupRules.h"

#include <QRegularExpression>

namespace {

// "é, è, ç, à, ù"
QString listed(const QString &letters)
{
    QStringList each;
    for (const QChar c : letters)
        each.append(c);
    return each.join(QStringLiteral(", "));
}

// The level whose items must hold one of these letters.
int levelHolding(const QString &letters)
{
    for (const LevelInfo &row : levels::all()) {
        if (row.items.kind == ItemKind::AccentedWord && QString::fromUtf8(row.items.letters) == letters)
            return row.level;
    }
    // Returns 0 when no accented-word level lists exactly these letters: the whole string must
    // equal the row's letters, and sharing a few of them is not enough.
    return 0;
}

bool allLowercaseLetters(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isLetter() || !c.isLower())
            return false;
    }
    // The loop lets an empty text through, so it is refused here.
    return !text.isEmpty();
}

// Lowercase letters, with single hyphens between parts ("grand-mère").
bool isLowercaseWord(const QString &text)
{
    // An empty part fails, so a leading, trailing or doubled hyphen is rejected: "grand--mère"
    // splits into an empty middle part.
    const QStringList parts = text.split(QLatin1Char('-'));
    for (const QString &part : parts) {
        if (!allLowercaseLetters(part))
            return false;
    }
    return true;
}

bool containsAny(const QString &text, const QString &letters)
{
    for (const QChar c : letters) {
        if (text.contains(c))
            return true;
    }
    return false;
}

} // namespace

bool ItemShapeRules::isVowel(QChar c)
{
    // The character is lowercased first, so "É" counts. Y counts as a vowel here, though
    // startsWithVowel in NounGroupRules leaves it out.
    return QStringLiteral("aeiouyàâäéèêëîïôöùûüÿ").contains(c.toLower());
}

QStringList ItemShapeRules::breaches(int level, const QString &item)
{
    return breaches(levels::info(level).items, item);
}

QStringList ItemShapeRules::breaches(const ItemRule &rule, const QString &item)
{
    QStringList found;
    // An empty line gets this single finding at once, and no other check runs.
    if (item.isEmpty())
        return {messages::findingEmptyLine()};
    if (item.front().isSpace() || item.back().isSpace())
        found.append(messages::findingEdgeBlank());
    if (item.contains(QLatin1String("  ")))
        found.append(messages::findingDoubleBlank());
    const QString text = item.trimmed();
    // A line of blanks alone drops the edge and double-blank findings already gathered and reports
    // only this one.
    if (text.isEmpty())
        return {messages::findingOnlyBlanks()};
    switch (rule.kind) {
    case ItemKind::Syllable:
        return found + syllable(rule.minLength, text);
    case ItemKind::PlainWord:
        return found + plainWord(rule, text);
    case ItemKind::AccentedWord:
        return found + accentedWord(rule, text);
    case ItemKind::ProperName:
        return found + properName(text);
    case ItemKind::NounGroup:
        return found + NounGroupRules::formBreaches(rule.minLength, rule.maxLength, text);
    case ItemKind::Sentence:
        return found + sentence(text);
    }
    return found;
}

QStringList ItemShapeRules::syllable(int letters, const QString &item)
{
    // The length is counted on the trimmed text. With letters 3, "bra" passes this test, while
    // "Bra" and "br" fail it.
    if (item.size() != letters || !allLowercaseLetters(item))
        return {messages::findingSyllable(letters)};
    for (const QChar c : item) {
        if (isVowel(c))
            return {};
    }
    return {messages::findingNoVowel()};
}

QStringList ItemShapeRules::plainWord(const ItemRule &rule, const QString &item)
{
    const bool lettersOnly = rule.hyphens ? isLowercaseWord(item) : allLowercaseLetters(item);
    bool ascii = true;
    for (const QChar c : item)
        ascii = ascii && c.unicode() < 0x80;
    // Hyphens are not counted: "arc-en-ciel" has 9 letters for the length limits.
    const qsizetype letters = QString(item).remove(QLatin1Char('-')).size();
    // A maxLength of 0 sets no upper limit.
    const bool tooLong = rule.maxLength > 0 && letters > rule.maxLength;
    if (lettersOnly && ascii && letters >= rule.minLength && !tooLong)
        return {};
    return {messages::findingPlainWord(rule.minLength, rule.maxLength)};
}

QStringList ItemShapeRules::accentedWord(const ItemRule &rule, const QString &item)
{
    if (!isLowercaseWord(item))
        return {messages::findingOneLowercaseWord()};
    const QString letters = QString::fromUtf8(rule.letters);
    // Letters of another level are checked first. A word holding any of them gets only the finding
    // that names that level, even if it also holds one of this level's letters.
    if (rule.otherLetters) {
        const QString others = QString::fromUtf8(rule.otherLetters);
        if (containsAny(item, others))
            return {messages::findingBelongsToLevel(levelHolding(others))};
    }
    if (!containsAny(item, letters))
        return {messages::findingNeedsOneOf(listed(letters))};
    return {};
}

QStringList ItemShapeRules::properName(const QString &item)
{
    // Letters in parts joined by one hyphen, space or apostrophe
    // ("Saint-Malo", "Le Havre", "Côte d'Ivoire").
    static const QRegularExpression name(QStringLiteral("^\\p{L}+([-' ]\\p{L}+)*$"));
    QStringList found;
    // The text is never empty here, because breaches returns earlier on empty or blank items.
    if (!item.front().isLetter() || !item.front().isUpper())
        found.append(messages::findingProperNameCapital());
    if (!name.match(item).hasMatch())
        found.append(messages::findingProperNameLetters());
    return found;
}

QStringList ItemShapeRules::sentence(const QString &item)
{
    QStringList found;
    if (!item.front().isLetter() || !item.front().isUpper())
        found.append(messages::findingSentenceCapital());
    // Exactly one final full stop with no blank before it: "Il pleut." passes, while "Il pleut.."
    // and "Il pleut ." fail.
    const bool fullStop =
        item.endsWith(QLatin1Char('.')) && !item.endsWith(QLatin1String("..")) && !item.endsWith(QLatin1String(" ."));
    if (!fullStop)
        found.append(messages::findingSentenceFullStop());
    return found;
}

#include "ItemShapeRules.h"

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
    return 0;
}

bool allLowercaseLetters(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isLetter() || !c.isLower())
            return false;
    }
    return !text.isEmpty();
}

// Lowercase letters, with single hyphens between parts ("grand-mère").
bool isLowercaseWord(const QString &text)
{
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
    return QStringLiteral("aeiouyàâäéèêëîïôöùûüÿ").contains(c.toLower());
}

QStringList ItemShapeRules::breaches(int level, const QString &item)
{
    return breaches(levels::info(level).items, item);
}

QStringList ItemShapeRules::breaches(const ItemRule &rule, const QString &item)
{
    QStringList found;
    if (item.isEmpty())
        return {QStringLiteral("ligne vide")};
    if (item.front().isSpace() || item.back().isSpace())
        found.append(QStringLiteral("espace au début ou à la fin : l'élève devrait le taper"));
    if (item.contains(QLatin1String("  ")))
        found.append(QStringLiteral("deux espaces de suite"));
    const QString text = item.trimmed();
    if (text.isEmpty())
        return {QStringLiteral("ligne faite seulement d'espaces")};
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
    if (item.size() != letters || !allLowercaseLetters(item))
        return {QStringLiteral("une syllabe de %1 lettres minuscules est attendue").arg(letters)};
    for (const QChar c : item) {
        if (isVowel(c))
            return {};
    }
    return {QStringLiteral("pas de voyelle : ce n'est pas une syllabe qui se lit")};
}

QStringList ItemShapeRules::plainWord(const ItemRule &rule, const QString &item)
{
    const bool lettersOnly = rule.hyphens ? isLowercaseWord(item) : allLowercaseLetters(item);
    bool ascii = true;
    for (const QChar c : item)
        ascii = ascii && c.unicode() < 0x80;
    const qsizetype letters = QString(item).remove(QLatin1Char('-')).size();
    const bool tooLong = rule.maxLength > 0 && letters > rule.maxLength;
    if (lettersOnly && ascii && letters >= rule.minLength && !tooLong)
        return {};
    const QString count = rule.maxLength == 0
                              ? QStringLiteral("de plus de %1").arg(rule.minLength - 1)
                              : rule.maxLength == rule.minLength + 1
                                    ? QStringLiteral("de %1 ou %2").arg(rule.minLength).arg(rule.maxLength)
                                    : QStringLiteral("de %1 à %2").arg(rule.minLength).arg(rule.maxLength);
    return {QStringLiteral("un mot %1 lettres minuscules, sans accent, est attendu").arg(count)};
}

QStringList ItemShapeRules::accentedWord(const ItemRule &rule, const QString &item)
{
    if (!isLowercaseWord(item))
        return {QStringLiteral("un seul mot en lettres minuscules est attendu")};
    const QString letters = QString::fromUtf8(rule.letters);
    if (rule.otherLetters) {
        const QString others = QString::fromUtf8(rule.otherLetters);
        if (containsAny(item, others))
            return {QStringLiteral("lettre à accent circonflexe ou tréma : ce mot va au niveau %1")
                        .arg(levelHolding(others))};
    }
    if (!containsAny(item, letters))
        return {QStringLiteral("il faut au moins une des lettres %1").arg(listed(letters))};
    return {};
}

QStringList ItemShapeRules::properName(const QString &item)
{
    // Letters in parts joined by one hyphen, space or apostrophe
    // ("Saint-Malo", "Le Havre", "Côte d'Ivoire").
    static const QRegularExpression name(QStringLiteral("^\\p{L}+([-' ]\\p{L}+)*$"));
    QStringList found;
    if (!item.front().isLetter() || !item.front().isUpper())
        found.append(QStringLiteral("un nom propre commence par une majuscule"));
    if (!name.match(item).hasMatch())
        found.append(QStringLiteral("un nom propre ne contient que des lettres, des traits d'union, des espaces "
                                    "ou des apostrophes"));
    return found;
}

QStringList ItemShapeRules::sentence(const QString &item)
{
    QStringList found;
    if (!item.front().isLetter() || !item.front().isUpper())
        found.append(QStringLiteral("une phrase commence par une majuscule"));
    const bool fullStop = item.endsWith(QLatin1Char('.')) && !item.endsWith(QLatin1String(".."))
                          && !item.endsWith(QLatin1String(" ."));
    if (!fullStop)
        found.append(QStringLiteral("une phrase finit par un point, collé au dernier mot"));
    return found;
}

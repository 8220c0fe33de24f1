#include "ItemShapeRules.h"

#include "NounGroupRules.h"

#include <QRegularExpression>

namespace {

const QString kLevel5Letters = QStringLiteral("éèçàù");
const QString kLevel6Letters = QStringLiteral("êâîôûëï");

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
    switch (level) {
    case 1:
        return found + syllable(2, text);
    case 2:
        return found + syllable(3, text);
    case 3:
    case 4:
        return found + plainWord(level, text);
    case 5:
    case 6:
        return found + accentedWord(level, text);
    case 7:
        return found + properName(text);
    case 8:
    case 9:
        return found + NounGroupRules::formBreaches(level, text);
    case 10:
        return found + sentence(text);
    default:
        return found;
    }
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

QStringList ItemShapeRules::plainWord(int level, const QString &item)
{
    static const QRegularExpression fourOrFive(QStringLiteral("^[a-z]{4,5}$"));
    static const QRegularExpression longWord(QStringLiteral("^[a-z]+(-[a-z]+)*$"));
    if (level == 3) {
        if (!fourOrFive.match(item).hasMatch())
            return {QStringLiteral("un mot de 4 ou 5 lettres minuscules, sans accent, est attendu")};
        return {};
    }
    if (!longWord.match(item).hasMatch() || QString(item).remove(QLatin1Char('-')).size() <= 5)
        return {QStringLiteral("un mot de plus de 5 lettres minuscules, sans accent, est attendu")};
    return {};
}

QStringList ItemShapeRules::accentedWord(int level, const QString &item)
{
    if (!isLowercaseWord(item))
        return {QStringLiteral("un seul mot en lettres minuscules est attendu")};
    if (level == 5) {
        if (containsAny(item, kLevel6Letters))
            return {QStringLiteral("lettre à accent circonflexe ou tréma : ce mot va au niveau 6")};
        if (!containsAny(item, kLevel5Letters))
            return {QStringLiteral("il faut au moins une des lettres é, è, ç, à, ù")};
        return {};
    }
    if (!containsAny(item, kLevel6Letters))
        return {QStringLiteral("il faut au moins une des lettres ê, â, î, ô, û, ë, ï")};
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

/*
 * Judges noun groups in two stages. formBreaches needs only the text: it checks the word count, a
 * known determiner as the first word, and the determiner's form before the next word.
 * agreementBreaches uses the dictionary's readings to check the gender and number of the words
 * between the determiner and the first preposition. Both stages rest on kDeterminers, whose rows
 * give each determiner's gender, number and where it may stand. A reading is a string of
 * blank-separated tags, and only readings with a noun or adjective part are judged.
 */
#include "NounGroupRules.h"

#include "ItemShapeRules.h"
#include "platform/Messages.h"

#include <algorithm>
#include <iterator>

namespace {

enum class Gender {
    Masculine,
    Feminine,
    // Any means the determiner does not fix the gender, as with "les", "notre" or "chaque".
    Any
};
enum class Number {
    Singular,
    Plural
};
// Where the determiner may stand: "le", "ce", "ma" only before a consonant
// (they become "l'", "cet", "mon" before a vowel), "cet" only before a vowel.
enum class Before {
    Any,
    Consonant,
    Vowel
};

struct Determiner
{
    const char *word;
    Gender gender;
    Number number;
    Before before;
    // Set only for "mon", "ton" and "son". Before a vowel these also go with feminine words, so
    // agreementBreaches then drops the gender test.
    bool anyGenderBeforeVowel; // "mon amie", "son école"
};

// Matching against this table is exact and case-sensitive, so a group opening with "Le" finds no
// determiner.
constexpr Determiner kDeterminers[] = {
    {"le", Gender::Masculine, Number::Singular, Before::Consonant, false},
    {"la", Gender::Feminine, Number::Singular, Before::Consonant, false},
    {"un", Gender::Masculine, Number::Singular, Before::Any, false},
    {"une", Gender::Feminine, Number::Singular, Before::Any, false},
    {"du", Gender::Masculine, Number::Singular, Before::Consonant, false},
    {"les", Gender::Any, Number::Plural, Before::Any, false},
    {"des", Gender::Any, Number::Plural, Before::Any, false},
    {"mon", Gender::Masculine, Number::Singular, Before::Any, true},
    {"ton", Gender::Masculine, Number::Singular, Before::Any, true},
    {"son", Gender::Masculine, Number::Singular, Before::Any, true},
    {"ma", Gender::Feminine, Number::Singular, Before::Consonant, false},
    {"ta", Gender::Feminine, Number::Singular, Before::Consonant, false},
    {"sa", Gender::Feminine, Number::Singular, Before::Consonant, false},
    {"mes", Gender::Any, Number::Plural, Before::Any, false},
    {"tes", Gender::Any, Number::Plural, Before::Any, false},
    {"ses", Gender::Any, Number::Plural, Before::Any, false},
    {"notre", Gender::Any, Number::Singular, Before::Any, false},
    {"votre", Gender::Any, Number::Singular, Before::Any, false},
    {"leur", Gender::Any, Number::Singular, Before::Any, false},
    {"nos", Gender::Any, Number::Plural, Before::Any, false},
    {"vos", Gender::Any, Number::Plural, Before::Any, false},
    {"leurs", Gender::Any, Number::Plural, Before::Any, false},
    {"ce", Gender::Masculine, Number::Singular, Before::Consonant, false},
    {"cet", Gender::Masculine, Number::Singular, Before::Vowel, false},
    {"cette", Gender::Feminine, Number::Singular, Before::Any, false},
    {"ces", Gender::Any, Number::Plural, Before::Any, false},
    {"chaque", Gender::Any, Number::Singular, Before::Any, false},
    {"aucun", Gender::Masculine, Number::Singular, Before::Any, false},
    {"aucune", Gender::Feminine, Number::Singular, Before::Any, false},
    {"quelques", Gender::Any, Number::Plural, Before::Any, false},
    {"plusieurs", Gender::Any, Number::Plural, Before::Any, false},
    {"deux", Gender::Any, Number::Plural, Before::Any, false},
    {"trois", Gender::Any, Number::Plural, Before::Any, false},
    {"quatre", Gender::Any, Number::Plural, Before::Any, false},
    {"cinq", Gender::Any, Number::Plural, Before::Any, false},
    {"six", Gender::Any, Number::Plural, Before::Any, false},
    {"sept", Gender::Any, Number::Plural, Before::Any, false},
    {"huit", Gender::Any, Number::Plural, Before::Any, false},
    {"neuf", Gender::Any, Number::Plural, Before::Any, false},
    {"dix", Gender::Any, Number::Plural, Before::Any, false},
};

// Words that open a complement: agreement with the determiner stops there.
constexpr const char *kPrepositions[] = {"de",  "du",   "des",  "à",    "au",   "aux", "en",
                                         "sur", "sous", "avec", "sans", "pour", "par", "chez"};

const Determiner *findDeterminer(const QString &word)
{
    for (const Determiner &d : kDeterminers) {
        if (word == QString::fromUtf8(d.word))
            return &d;
    }
    return nullptr;
}

bool isPreposition(const QString &word)
{
    // Any word starting with "d'" ("d'eau") opens a complement.
    if (word.startsWith(QLatin1String("d'")))
        return true;
    for (const char *p : kPrepositions) {
        if (word == QString::fromUtf8(p))
            return true;
    }
    return false;
}

// An "h" may be mute or not ("l'hiver", "le hibou"): only a vowel decides.
bool startsWithVowel(const QString &word)
{
    // Y is left out although isVowel counts it, so "le yaourt" raises no finding.
    return !word.isEmpty() && ItemShapeRules::isVowel(word.front()) && word.front().toLower() != QLatin1Char('y');
}

bool hasTag(const QStringList &tags, const char *tag)
{
    return tags.contains(QLatin1String(tag));
}

// A reading passes the gender test when the determiner allows any gender, the word is tagged
// is:epi, it carries no gender tag, or its tag matches. Number works the same way, with is:inv as
// the invariable case. Example: "po:nom is:fem is:pl" fails both tests with "un" (masculine,
// singular).
bool agrees(const QString &reading, Gender gender, Number number)
{
    const QStringList tags = reading.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool genderOk = gender == Gender::Any || hasTag(tags, "is:epi")
                          || (!hasTag(tags, "is:mas") && !hasTag(tags, "is:fem"))
                          || hasTag(tags, gender == Gender::Masculine ? "is:mas" : "is:fem");
    const bool numberOk = hasTag(tags, "is:inv") || (!hasTag(tags, "is:sg") && !hasTag(tags, "is:pl"))
                          || hasTag(tags, number == Number::Singular ? "is:sg" : "is:pl");
    return genderOk && numberOk;
}

bool isNounOrAdjective(const QString &reading)
{
    // This is a substring test, so the tag counts wherever it stands in the reading.
    return reading.contains(QLatin1String("po:nom")) || reading.contains(QLatin1String("po:adj"));
}

} // namespace

QStringList NounGroupRules::formBreaches(int minWords, int maxWords, const QString &item)
{
    const QStringList words = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList found;
    // Words are split on blanks only, so "l'arbre" counts as one word.
    if (words.size() < minWords || words.size() > maxWords)
        found.append(messages::findingNounGroupWords(minWords, maxWords));
    if (words.isEmpty())
        return found;
    const Determiner *determiner = findDeterminer(words.front());
    // Without a known determiner the form checks below have nothing to test, so the item stops
    // here.
    if (!determiner) {
        found.append(messages::findingNoDeterminer());
        return found;
    }
    // A determiner standing alone has no next word to test.
    if (words.size() < 2)
        return found;
    const bool vowel = startsWithVowel(words.at(1));
    if (determiner->before == Before::Consonant && vowel)
        found.append(messages::findingNotBeforeVowel(words.front()));
    // Any next word starting with a lowercase h escapes this finding, so "cet hiver" passes:
    // whether an h is mute cannot be told from the text.
    if (determiner->before == Before::Vowel && !vowel && !words.at(1).startsWith(QLatin1Char('h')))
        found.append(messages::findingOnlyBeforeVowel(words.front()));
    return found;
}

QStringList NounGroupRules::wordsToAgree(const QString &item)
{
    const QStringList words = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList agreeing;
    if (words.isEmpty() || !findDeterminer(words.front()))
        return agreeing;
    // Collection starts after the determiner and stops at the first preposition: "un verre de
    // lait" gives only "verre".
    for (auto it = std::next(words.begin()); it != words.end() && !isPreposition(*it); ++it)
        agreeing.append(*it);
    return agreeing;
}

QStringList NounGroupRules::agreementBreaches(const QString &item, const QHash<QString, QStringList> &analyses)
{
    const QStringList agreeing = wordsToAgree(item);
    // wordsToAgree is empty unless the first word is a known determiner, and that same first word
    // is looked up below, so determiner is never null there.
    if (agreeing.isEmpty())
        return {};
    const QString determinerWord = item.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    const Determiner *determiner = findDeterminer(determinerWord);
    // For "mon amie", mon has the flag and amie starts with a vowel, so the gender becomes Any and
    // only the number is checked.
    const Gender gender =
        determiner->anyGenderBeforeVowel && startsWithVowel(agreeing.front()) ? Gender::Any : determiner->gender;
    QStringList found;
    for (const QString &word : agreeing) {
        // A word missing from analyses gets no readings and is skipped below.
        QStringList readings = analyses.value(word);
        readings.erase(
            std::remove_if(readings.begin(), readings.end(), [](const QString &r) { return !isNounOrAdjective(r); }),
            readings.end());
        if (readings.isEmpty())
            continue;
        // One agreeing reading is enough, since the dictionary may give a word several readings of
        // different gender or number.
        const bool ok = std::any_of(readings.begin(), readings.end(),
                                    [&](const QString &r) { return agrees(r, gender, determiner->number); });
        if (!ok)
            found.append(messages::findingNoAgreement(word, determinerWord));
    }
    return found;
}

/*
 * Judges one level's list, given as bytes. check first runs the byte scan and blanks garbled
 * items. It then applies the shape rules and duplicate detection to each item, spelling and
 * noun-group agreement when the dictionary can be consulted, and box widths on sentence levels.
 * Last, it orders the findings by line. Each dictionary step gathers the distinct words of every
 * item and consults the dictionary once, then judges each item against the shared answer.
 */
#include "WordListChecker.h"
#include "platform/Messages.h"

#include "Dictionary.h"
#include "ItemShapeRules.h"
#include "NounGroupRules.h"
#include "TextWidth.h"
#include "WordListBytes.h"
#include "core/WordListFile.h"

#include "core/LevelTable.h"
#include "platform/TextFile.h"
#include "platform/Twips.h"

#include <QHash>

#include <algorithm>
#include <climits>

namespace {

// The words of an item as the dictionary should see them: syllables are not
// words, names may hold spaces ("Le Havre"), sentences end with punctuation.
QStringList spellingWords(ItemKind kind, const QString &item)
{
    // Syllables and blank items give no words to look up.
    if (kind == ItemKind::Syllable || item.trimmed().isEmpty())
        return {};
    // A single-word item is looked up whole, after trimming.
    if (kind == ItemKind::PlainWord || kind == ItemKind::AccentedWord)
        return {item.trimmed()};
    QStringList words;
    static const QString punctuation = QStringLiteral(".,;:!?«»\"()");
    // Other kinds are split on spaces, and punctuation is stripped from both ends while inner
    // apostrophes stay: "«Bonjour," gives "Bonjour", "!»" gives nothing, and "l'arbre" stays one
    // word.
    for (QString word : item.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && punctuation.contains(word.back()))
            word.chop(1);
        while (!word.isEmpty() && punctuation.contains(word.front()))
            word.remove(0, 1);
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

} // namespace

WordListChecker::WordListChecker(Dictionary &dictionary, const TextWidth &width)
    : m_dictionary(dictionary)
    , m_width(width)
{
}

bool WordListChecker::dictionaryAvailable() const
{
    return m_dictionary.isAvailable();
}

QList<WordListChecker::SentenceBox> WordListChecker::sentenceBoxes()
{
    QList<SentenceBox> boxes;
    // Each sentence level adds two boxes: the exercise's item box in 24-point bold and the
    // editor's box in 14.25-point bold.
    for (const LevelInfo &row : levels::all()) {
        if (row.items.kind != ItemKind::Sentence)
            continue;
        boxes.append({"la case de l'exercice", row.window.itemBox.width, "Times New Roman", 24, true});
        boxes.append({"la case de l'éditeur", row.editor.boxWidth, "Times New Roman", 14.25, true});
    }
    return boxes;
}

int WordListChecker::roomPx(const SentenceBox &box)
{
    // A box whose width converts to 400 px leaves 392 px for the sentence.
    return twips::px(box.widthTwips) - kBoxMarginPx;
}

QSet<QString> WordListChecker::parseNameList(const QByteArray &bytes)
{
    QSet<QString> names;
    // Lines are trimmed; blank lines and "#" lines are skipped, and a name listed twice is kept
    // once.
    for (const QString &line : TextFile::splitLines(bytes)) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
            names.insert(name);
    }
    return names;
}

QList<ListFinding> WordListChecker::check(int level, const QByteArray &bytes) const
{
    QList<ListFinding> findings;
    const WordListBytes::Lines lines = WordListBytes::scan(bytes, WordListFile::lineCount(level), &findings);
    // A line whose bytes are not text has been reported once; judging the
    // garbled item against the level's rules would only repeat it.
    QStringList items = lines.items;
    // Blanked here so that spelling, agreement and width checks, which get the items list, see
    // nothing on those lines.
    for (const int line : lines.garbledLines)
        items[line - 1].clear();

    QHash<QString, int> firstLine;
    for (int i = 0; i < items.size(); ++i) {
        const QString &item = items.at(i);
        // Skipped even for the shape rules, since a blanked item could breach a rule against empty
        // items.
        if (lines.garbledLines.contains(i + 1))
            continue;
        for (const QString &rule : ItemShapeRules::breaches(level, item))
            findings.append({i + 1, item, rule});
        // Empty items are never counted as duplicates of one another.
        if (item.isEmpty())
            continue;
        // Each repeat names the line of the first occurrence: a third copy also points back to the
        // first.
        const auto seen = firstLine.constFind(item);
        if (seen != firstLine.constEnd())
            findings.append({i + 1, item, messages::findingDuplicate(*seen)});
        else
            firstLine.insert(item, i + 1);
    }

    const ItemKind kind = levels::info(level).items.kind;
    if (m_dictionary.isAvailable()) {
        checkSpelling(kind, items, &findings);
        if (kind == ItemKind::NounGroup)
            checkAgreement(items, &findings);
    }
    if (kind == ItemKind::Sentence)
        checkWidths(items, &findings);

    std::stable_sort(findings.begin(), findings.end(), [](const ListFinding &a, const ListFinding &b) {
        return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
    });
    return findings;
}

void WordListChecker::checkSpelling(ItemKind kind, const QStringList &items, QList<ListFinding> *findings) const
{
    // The words are gathered in first-seen order, without repeats, so the dictionary is asked
    // about each word once.
    QStringList all;
    QSet<QString> asked;
    for (const QString &item : items) {
        for (const QString &word : spellingWords(kind, item)) {
            if (!asked.contains(word)) {
                asked.insert(word);
                all.append(word);
            }
        }
    }
    const QSet<QString> unknown = m_dictionary.unknownWords(all);
    if (unknown.isEmpty())
        return;
    for (int i = 0; i < items.size(); ++i) {
        // The whole trimmed item is matched against the allowed names, so "Le Havre" must be
        // listed as is. Its words are then not checked at all.
        if (kind == ItemKind::ProperName && m_allowedNames.contains(items.at(i).trimmed()))
            continue;
        // A word that appears twice in one item is reported twice.
        for (const QString &word : spellingWords(kind, items.at(i))) {
            if (unknown.contains(word))
                findings->append({i + 1, items.at(i), messages::findingNotInDictionary(word)});
        }
    }
}

void WordListChecker::checkAgreement(const QStringList &items, QList<ListFinding> *findings) const
{
    QStringList words;
    // The words to agree are gathered from every item and asked about in a single call; each item
    // is then judged against the shared analyses.
    for (const QString &item : items)
        words.append(NounGroupRules::wordsToAgree(item));
    words.removeDuplicates();
    const QHash<QString, QStringList> analyses = m_dictionary.analyses(words);
    for (int i = 0; i < items.size(); ++i) {
        for (const QString &rule : NounGroupRules::agreementBreaches(items.at(i), analyses))
            findings->append({i + 1, items.at(i), rule});
    }
}

void WordListChecker::checkWidths(const QStringList &items, QList<ListFinding> *findings) const
{
    // Each box is checked on its own, so a sentence too wide for both boxes gets two findings.
    for (const SentenceBox &box : sentenceBoxes()) {
        const int room = roomPx(box);
        for (int i = 0; i < items.size(); ++i) {
            const double width = m_width.advance(items.at(i), box.family, box.points, box.bold);
            // The width in pixels is compared as a fraction, and the reported width is rounded up:
            // 392.3 against a room of 392 is reported as 393.
            if (width > room)
                findings->append(
                    {i + 1, items.at(i), messages::findingTooWide(QString::fromUtf8(box.name), qCeil(width), room)});
        }
    }
}

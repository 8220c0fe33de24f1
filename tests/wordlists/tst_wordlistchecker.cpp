/*
 * Checks WordListChecker against word lists built in memory, so no list files are needed. For each
 * level, validItems makes exactly the expected number of made-up items that break no rule. crlf
 * encodes them in code page 1252 with CR LF endings. withItem and withBytes then swap in one
 * faulty line, and the tests compare the findings' count, line and rule text. A FakeDictionary
 * supplies unknown words, tagged readings, an availability flag and a record of the words it was
 * asked; init resets it before each test. A FakeTextWidth is handed to every checker along with
 * the dictionary.
 */
#include "FakeDictionary.h"

#include "core/WordListFile.h"
#include "platform/Cp1252.h"
#include "wordlists/WordListChecker.h"

#include <QtTest>

namespace {

// Distinct made-up words following a pattern of consonants (c) and vowels (v),
// enough to fill any list with items that break no rule.
QStringList madeUpWords(const QString &pattern, int count)
{
    // There are 12 consonants and 5 vowels, so a pattern has a fixed number of distinct words: for
    // example "cv" gives 12 × 5 = 60. After the last one, the digits wrap back to the first word.
    static const QString consonants = QStringLiteral("bdfglmnprstv");
    static const QString vowels = QStringLiteral("aeiou");
    QStringList words;
    // One index per pattern position into its alphabet, all starting at zero, so "cv" begins with
    // "ba".
    QList<int> digits(pattern.size(), 0);
    while (words.size() < count) {
        QString word;
        for (int i = 0; i < pattern.size(); ++i)
            word += (pattern.at(i) == QLatin1Char('c') ? consonants : vowels).at(digits.at(i));
        words.append(word);
        // Advances the indices like an odometer, from the last position. For "cv", after "bu" the
        // vowel index reaches 5, which is not below 5, so it resets to 0 and carries into the
        // consonant, giving "da".
        for (int i = int(pattern.size()) - 1; i >= 0; --i) {
            const int base = int((pattern.at(i) == QLatin1Char('c') ? consonants : vowels).size());
            // No carry is needed, so the remaining positions stay as they are.
            if (++digits[i] < base)
                break;
            digits[i] = 0;
        }
    }
    return words;
}

// Builds exactly WordListFile::lineCount(level) items shaped for the level, such as "ébab" at
// level 5, "Baba" at level 7, "le baba" at level 8 and "Le baba dort." at level 10.
QStringList validItems(int level)
{
    const int count = WordListFile::lineCount(level);
    QStringList items;
    auto prefixed = [&](const QString &before, const QString &pattern, const QString &after) {
        for (const QString &w : madeUpWords(pattern, count))
            items.append(before + w + after);
    };
    // A level outside 1 to 10 matches no case and yields an empty list.
    switch (level) {
    case 1:
        prefixed({}, QStringLiteral("cv"), {});
        break;
    case 2:
        prefixed({}, QStringLiteral("cvc"), {});
        break;
    case 3:
        prefixed({}, QStringLiteral("cvcv"), {});
        break;
    case 4:
        prefixed({}, QStringLiteral("cvcvcv"), {});
        break;
    case 5:
        prefixed(QStringLiteral("é"), QStringLiteral("cvc"), {});
        break;
    case 6:
        prefixed(QStringLiteral("ê"), QStringLiteral("cvc"), {});
        break;
    case 7:
        prefixed(QStringLiteral("B"), QStringLiteral("vcv"), {});
        break;
    case 8:
        prefixed(QStringLiteral("le "), QStringLiteral("cvcv"), {});
        break;
    case 9:
        prefixed(QStringLiteral("le petit "), QStringLiteral("cvcv"), {});
        break;
    case 10:
        prefixed(QStringLiteral("Le "), QStringLiteral("cvcv"), QStringLiteral(" dort."));
        break;
    }
    return items;
}

// Encodes as UTF-8 rather than the code page, so each é becomes two bytes. Used only to build a
// list that a text editor could have saved in UTF-8.
QByteArray crlfUtf8(const QStringList &items)
{
    QByteArray bytes;
    for (const QString &item : items)
        bytes += item.toUtf8() + "\r\n";
    return bytes;
}

// Every item, the last one included, ends with CR LF, which is the form the checker expects. The
// line buffer is reused and filled again by cp1252::encode on each item.
QByteArray crlf(const QStringList &items)
{
    QByteArray bytes;
    QByteArray line;
    for (const QString &item : items) {
        cp1252::encode(item, &line);
        bytes += line + "\r\n";
    }
    return bytes;
}

// A valid list of the level with line `line` (from 1) replaced by `item`.
QByteArray withItem(int level, int line, const QString &item)
{
    QStringList items = validItems(level);
    // The line is counted from 1, so it must lie between 1 and the level's line count.
    items[line - 1] = item;
    return crlf(items);
}

// The same with raw bytes for line `line`, for encodings the code page cannot express.
QByteArray withBytes(int level, int line, const QByteArray &raw)
{
    // Splitting on LF leaves each line's CR in place and adds an empty element after the final LF.
    // For example, "baba\r\nbebe\r\n" becomes "baba\r", "bebe\r", "". The replacement gets its CR
    // back, and joining on LF rebuilds the CR LF endings around raw bytes that were never encoded.
    QList<QByteArray> lines = crlf(validItems(level)).split('\n');
    lines[line - 1] = raw + '\r';
    return lines.join('\n');
}

} // namespace

// Each private slot is one Qt Test function, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestWordListChecker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void acceptsValidLists_data();
    void acceptsValidLists();
    void reportsEachBreach_data();
    void reportsEachBreach();
    void acceptsTrickyItems_data();
    void acceptsTrickyItems();
    void skipsDictionaryRulesWhenUnavailable();
    void allowListCoversUnknownNames();
    void parsesNameList();
    void asksEachWordOnce();

private:
    // Shared by all the test functions, which is why init rebuilds them each time.
    FakeDictionary m_dictionary;
    FakeTextWidth m_width;
};

void TestWordListChecker::init()
{
    // Qt Test calls init before every test function, so a test that sets available to false or
    // reads asked starts from a fresh dictionary.
    m_dictionary = FakeDictionary();
    // These are the very words the breach and allow-list rows use to trigger the unknown-word
    // rule.
    m_dictionary.unknown = {QStringLiteral("zzzz"), QStringLiteral("dorrt"), QStringLiteral("Zorglub")};
    // The readings are tag strings for part of speech, gender and number. The level 8 and 9
    // agreement rows depend on them: "le maison" fails because maison is tagged feminine, and "un
    // chats" fails because chats is tagged plural.
    const QString femSg = QStringLiteral("po:nom is:fem is:sg");
    const QString masSg = QStringLiteral("po:nom is:mas is:sg");
    m_dictionary.readings = {
        {QStringLiteral("maison"), {femSg}},
        {QStringLiteral("amie"), {femSg}},
        {QStringLiteral("lait"), {masSg}},
        {QStringLiteral("verre"), {masSg}},
        {QStringLiteral("hiver"), {masSg}},
        {QStringLiteral("petit"), {QStringLiteral("po:nom po:adj is:mas is:sg")}},
        {QStringLiteral("chats"), {QStringLiteral("po:nom is:mas is:pl")}},
        {QStringLiteral("souris"), {QStringLiteral("po:nom is:fem is:inv")}},
        {QStringLiteral("élève"), {QStringLiteral("po:nom is:epi is:sg"), QStringLiteral("po:v1 po:ipre po:3sg")}},
        {QStringLiteral("très"), {QStringLiteral("po:adv")}},
    };
}

void TestWordListChecker::acceptsValidLists_data()
{
    QTest::addColumn<int>("level");
    // One row per level, 1 through 10.
    for (int level = 1; level <= 10; ++level)
        QTest::addRow("level %d", level) << level;
}

void TestWordListChecker::acceptsValidLists()
{
    QFETCH(int, level);
    WordListChecker checker(m_dictionary, m_width);
    const QList<ListFinding> findings = checker.check(level, crlf(validItems(level)));
    // findings.value(0) returns a default ListFinding when the list is empty, so the failure
    // message can be built without indexing past the end.
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0).describe(QStringLiteral("list"))));
}

void TestWordListChecker::reportsEachBreach_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line"); // 0: the whole file
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("count");

    const QByteArray level1 = crlf(validItems(1));
    const QByteArray level3 = crlf(validItems(3));
    const QByteArray level4 = crlf(validItems(4));

    // The file's form.
    QTest::newRow("one line missing") << 1 << crlf(validItems(1).mid(0, 49)) << 0
                                      << QStringLiteral("49 lignes au lieu de 50") << 1;
    // Level 6 expects 44 lines, so appending one more item gives 45.
    QTest::newRow("one line too many") << 6 << crlf(validItems(6) << QStringLiteral("êta")) << 0
                                       << QStringLiteral("45 lignes au lieu de 44") << 1;
    // An empty byte array counts as zero lines against level 2's expected 148.
    QTest::newRow("empty file") << 2 << QByteArray() << 0 << QStringLiteral("0 lignes au lieu de 148") << 1;
    // Level 3 items are 4 letters + CR LF: line 7's CR is byte 7 * 6 - 2.
    QTest::newRow("LF alone") << 3 << QByteArray(level3).replace(7 * 6 - 2, 2, "\n") << 7 << QStringLiteral("LF seule")
                              << 1;
    QTest::newRow("no CR LF after the last line")
        << 4 << level4.chopped(2) << 138 << QStringLiteral("ne se termine pas par CR LF") << 1;
    // The CR sits between letters with CR LF still ending the line, so only the lone-CR rule
    // should fire.
    QTest::newRow("CR alone inside a line") << 3 << withBytes(3, 5, "ba\rla") << 5 << QStringLiteral("CR seul") << 1;
    // Each level 5 item starts with é; here one line carries its two UTF-8 bytes while the rest
    // stay in the code page.
    QTest::newRow("UTF-8 bytes") << 5 << withBytes(5, 3, QStringLiteral("école").toUtf8()) << 3
                                 << QStringLiteral("UTF-8") << 1;
    // The tab is byte 0x09, and the expected rule text names that byte.
    QTest::newRow("control byte") << 10 << withBytes(10, 2, "Le chat\tdort.") << 2
                                  << QStringLiteral("octet de contrôle 0x09") << 1;
    QTest::newRow("byte undefined in the code page")
        << 3 << withBytes(3, 8, "ba\x81la") << 8 << QStringLiteral("octet 0x81") << 1;
    // A list a text editor saved in UTF-8: reported once, then checked as read.
    QTest::newRow("byte order mark") << 1 << QByteArray("\xEF\xBB\xBF" + level1) << 0
                                     << QStringLiteral("en UTF-8 (avec marque d'ordre des octets, BOM)") << 1;
    QTest::newRow("whole file in UTF-8") << 5 << crlfUtf8(validItems(5)) << 0 << QStringLiteral("en UTF-8 :") << 1;

    // Items of any level.
    QTest::newRow("empty line") << 2 << withItem(2, 9, {}) << 9 << QStringLiteral("ligne vide") << 1;
    QTest::newRow("only spaces") << 3 << withItem(3, 9, QStringLiteral("  ")) << 9
                                 << QStringLiteral("seulement d'espaces") << 1;
    QTest::newRow("trailing space") << 8 << withItem(8, 4, QStringLiteral("le chat ")) << 4
                                    << QStringLiteral("espace au début ou à la fin") << 1;
    QTest::newRow("duplicate") << 7 << withItem(7, 10, validItems(7).at(1)) << 10
                               << QStringLiteral("doublon de la ligne 2") << 1;
    QTest::newRow("word unknown to the dictionary") << 3 << withItem(3, 6, QStringLiteral("zzzz")) << 6
                                                    << QStringLiteral("« zzzz » n'est pas dans le dictionnaire") << 1;
    QTest::newRow("unknown word in a sentence")
        << 10 << withItem(10, 6, QStringLiteral("Le chat dorrt.")) << 6 << QStringLiteral("« dorrt »") << 1;

    // Rules of each level.
    QTest::newRow("level 1: 3 letters") << 1 << withItem(1, 5, QStringLiteral("bra")) << 5
                                        << QStringLiteral("2 lettres minuscules") << 1;
    // A capital letter breaks the same two-lowercase-letter rule as a third letter does.
    QTest::newRow("level 1: capital") << 1 << withItem(1, 5, QStringLiteral("Ba")) << 5
                                      << QStringLiteral("2 lettres minuscules") << 1;
    // Only the vowel rule should fire here, because "bc" still has two lowercase letters.
    QTest::newRow("level 1: no vowel") << 1 << withItem(1, 5, QStringLiteral("bc")) << 5
                                       << QStringLiteral("pas de voyelle") << 1;
    QTest::newRow("level 2: 2 letters") << 2 << withItem(2, 1, QStringLiteral("ba")) << 1
                                        << QStringLiteral("3 lettres minuscules") << 1;
    // "étés" has four letters, so the only breach is the accent.
    QTest::newRow("level 3: accent") << 3 << withItem(3, 2, QStringLiteral("étés")) << 2
                                     << QStringLiteral("sans accent") << 1;
    QTest::newRow("level 3: 6 letters") << 3 << withItem(3, 2, QStringLiteral("maison")) << 2
                                        << QStringLiteral("4 ou 5 lettres") << 1;
    // Five letters is too short for level 4, which wants words of more than 5 letters.
    QTest::newRow("level 4: 5 letters") << 4 << withItem(4, 2, QStringLiteral("table")) << 2
                                        << QStringLiteral("plus de 5 lettres") << 1;
    QTest::newRow("level 4: accent") << 4 << withItem(4, 2, QStringLiteral("éléphant")) << 2
                                     << QStringLiteral("sans accent") << 1;
    // A circumflex moves the word to level 6.
    QTest::newRow("level 5: circumflex") << 5 << withItem(5, 4, QStringLiteral("fête")) << 4
                                         << QStringLiteral("va au niveau 6") << 1;
    // A diaeresis also sends the word to level 6, even next to an é that level 5 allows.
    QTest::newRow("level 5: diaeresis beside é")
        << 5 << withItem(5, 4, QStringLiteral("héroïque")) << 4 << QStringLiteral("va au niveau 6") << 1;
    QTest::newRow("level 5: no accent") << 5 << withItem(5, 4, QStringLiteral("table")) << 4
                                        << QStringLiteral("é, è, ç, à, ù") << 1;
    QTest::newRow("level 5: two words") << 5 << withItem(5, 4, QStringLiteral("la fée")) << 4
                                        << QStringLiteral("un seul mot") << 1;
    // Level 6 items need one of the listed marks; é alone is not enough.
    QTest::newRow("level 6: no circumflex")
        << 6 << withItem(6, 1, QStringLiteral("école")) << 1 << QStringLiteral("ê, â, î, ô, û, ë, ï") << 1;
    QTest::newRow("level 7: no capital") << 7 << withItem(7, 3, QStringLiteral("paris")) << 3
                                         << QStringLiteral("commence par une majuscule") << 1;
    // The word starts with a capital, so only the letters-only rule should fire.
    QTest::newRow("level 7: digit") << 7 << withItem(7, 3, QStringLiteral("Paris2")) << 3
                                    << QStringLiteral("que des lettres") << 1;
    QTest::newRow("level 8: three words")
        << 8 << withItem(8, 3, QStringLiteral("le gros chat")) << 3 << QStringLiteral("deux mots") << 1;
    QTest::newRow("level 8: no determiner")
        << 8 << withItem(8, 3, QStringLiteral("gros chat")) << 3 << QStringLiteral("déterminant") << 1;
    // Only the elision rule is expected; the fake dictionary has no reading for "arbre".
    QTest::newRow("level 8: le before a vowel") << 8 << withItem(8, 3, QStringLiteral("le arbre")) << 3
                                                << QStringLiteral("« le » ne se met pas devant une voyelle") << 1;
    QTest::newRow("level 8: cet before a consonant")
        << 8 << withItem(8, 3, QStringLiteral("cet chien")) << 3 << QStringLiteral("devant une voyelle ou un h") << 1;
    // Gender agreement relies on maison being tagged feminine in init.
    QTest::newRow("level 8: gender") << 8 << withItem(8, 3, QStringLiteral("le maison")) << 3
                                     << QStringLiteral("« maison » ne s'accorde pas avec « le »") << 1;
    // Number agreement relies on chats being tagged plural.
    QTest::newRow("level 8: number") << 8 << withItem(8, 3, QStringLiteral("un chats")) << 3
                                     << QStringLiteral("« chats » ne s'accorde pas avec « un »") << 1;
    QTest::newRow("level 9: two words") << 9 << withItem(9, 3, QStringLiteral("le chat")) << 3
                                        << QStringLiteral("trois ou quatre mots") << 1;
    // The adjective petit is tagged singular, so it breaks agreement with the plural determiner
    // les.
    QTest::newRow("level 9: adjective number") << 9 << withItem(9, 3, QStringLiteral("les petit chats")) << 3
                                               << QStringLiteral("« petit » ne s'accorde pas avec « les »") << 1;
    QTest::newRow("level 10: no full stop")
        << 10 << withItem(10, 7, QStringLiteral("Le chat dort")) << 7 << QStringLiteral("finit par un point") << 1;
    // Only a single full stop counts; three dots and a space before the stop both break the same
    // rule.
    QTest::newRow("level 10: ellipsis") << 10 << withItem(10, 7, QStringLiteral("Le chat dort...")) << 7
                                        << QStringLiteral("finit par un point") << 1;
    QTest::newRow("level 10: space before the stop")
        << 10 << withItem(10, 7, QStringLiteral("Le chat dort .")) << 7 << QStringLiteral("finit par un point") << 1;
    QTest::newRow("level 10: no capital") << 10 << withItem(10, 7, QStringLiteral("le chat dort.")) << 7
                                          << QStringLiteral("commence par une majuscule") << 1;
    // Only the double space should be reported; the sentence is otherwise valid.
    QTest::newRow("level 10: two spaces")
        << 10 << withItem(10, 7, QStringLiteral("Le chat  dort.")) << 7 << QStringLiteral("deux espaces") << 1;
    // 30 characters: 720 px at 24 points fits the exercise's 721, 427.5 px at
    // 14.25 points overflows the editor's 417.
    QTest::newRow("level 10: too long for the editor")
        << 10 << withItem(10, 7, QStringLiteral("Le chat dort sur le lit blanc.")) << 7
        << QStringLiteral("trop longue pour la case de l'éditeur") << 1;
    QTest::newRow("level 10: too long for both boxes")
        << 10 << withItem(10, 7, QStringLiteral("Le chat dort sur le grand lit de la maison.")) << 7
        << QStringLiteral("trop longue pour la case de l'exercice") << 2;
}

// Every finding must be on the expected line, and the count must match exactly. All findings'
// descriptions are joined into one message so that a failure shows the full list.
void TestWordListChecker::reportsEachBreach()
{
    QFETCH(int, level);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, rule);
    QFETCH(int, count);

    WordListChecker checker(m_dictionary, m_width);
    const QList<ListFinding> findings = checker.check(level, bytes);
    QStringList described;
    for (const ListFinding &f : findings)
        described.append(f.describe(QStringLiteral("list")));
    const QString all = described.join(QLatin1Char('\n'));
    QVERIFY2(findings.size() == count, qPrintable(all));
    for (const ListFinding &f : findings)
        QVERIFY2(f.line == line, qPrintable(all));
    // A rule matches by substring, so each row gives only a telling fragment of the French rule
    // text.
    QVERIFY2(std::any_of(findings.begin(), findings.end(), [&](const ListFinding &f) { return f.rule.contains(rule); }),
             qPrintable(all));
}

void TestWordListChecker::acceptsTrickyItems_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("item");

    QTest::newRow("hyphenated long word") << 4 << QStringLiteral("arc-en-ciel");
    QTest::newRow("hyphenated accented word") << 5 << QStringLiteral("grand-mère");
    QTest::newRow("é beside a circumflex at level 6") << 6 << QStringLiteral("étêté");
    QTest::newRow("hyphenated name") << 7 << QStringLiteral("Saint-Malo");
    QTest::newRow("name of two words") << 7 << QStringLiteral("Le Havre");
    QTest::newRow("name with an apostrophe") << 7 << QStringLiteral("Côte d'Ivoire");
    QTest::newRow("name with an accented capital") << 7 << QStringLiteral("Écosse");
    // These level 8 rows rely on the readings set in init: amie is feminine, hiver is masculine,
    // souris is invariable in number, and élève is epicene, with its verb reading ignored.
    QTest::newRow("mon before a feminine vowel") << 8 << QStringLiteral("mon amie");
    QTest::newRow("cet before a mute h") << 8 << QStringLiteral("cet hiver");
    QTest::newRow("le before an aspirated h") << 8 << QStringLiteral("le hibou");
    QTest::newRow("le before a y") << 8 << QStringLiteral("le yaourt");
    QTest::newRow("invariable noun") << 8 << QStringLiteral("les souris");
    QTest::newRow("epicene noun, verb reading ignored") << 8 << QStringLiteral("une élève");
    // Only the head noun agrees with the determiner, so the feminine maison after "de" is not
    // checked against "un".
    QTest::newRow("complement not judged") << 9 << QStringLiteral("un verre de maison");
    QTest::newRow("adverb not judged") << 9 << QStringLiteral("une très maison");
    QTest::newRow("four words") << 9 << QStringLiteral("une tarte aux pommes");
    QTest::newRow("sentence with apostrophe and comma") << 10 << QStringLiteral("Ce soir, j'irai à l'école.");
}

void TestWordListChecker::acceptsTrickyItems()
{
    QFETCH(int, level);
    QFETCH(QString, item);
    WordListChecker checker(m_dictionary, m_width);
    const QList<ListFinding> findings = checker.check(level, withItem(level, 1, item));
    QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0).describe(QStringLiteral("list"))));
}

// The flag is cleared before the checker is built, and dictionaryAvailable reports it. Unknown
// words and agreement errors then pass, and asked stays empty, which shows the dictionary was
// never queried.
void TestWordListChecker::skipsDictionaryRulesWhenUnavailable()
{
    m_dictionary.available = false;
    WordListChecker checker(m_dictionary, m_width);
    QVERIFY(!checker.dictionaryAvailable());

    QVERIFY(checker.check(3, withItem(3, 1, QStringLiteral("zzzz"))).isEmpty());
    QVERIFY(checker.check(8, withItem(8, 1, QStringLiteral("le maison"))).isEmpty());
    QVERIFY(m_dictionary.asked.isEmpty());
    // Every rule that needs no dictionary still holds.
    QCOMPARE(checker.check(8, withItem(8, 1, QStringLiteral("le arbre"))).size(), 1);
}

// Zorglub is in the fake dictionary's unknown set, so at level 7 it gives exactly one finding
// until it is added to the allowed names.
void TestWordListChecker::allowListCoversUnknownNames()
{
    const QByteArray bytes = withItem(7, 4, QStringLiteral("Zorglub"));
    WordListChecker checker(m_dictionary, m_width);
    QCOMPARE(checker.check(7, bytes).size(), 1);

    checker.setAllowedNames({QStringLiteral("Zorglub")});
    QVERIFY(checker.check(7, bytes).isEmpty());
    // The allow-list is for names only: the same word elsewhere is still unknown.
    QCOMPARE(checker.check(10, withItem(10, 1, QStringLiteral("Zorglub dort."))).size(), 1);
}

void TestWordListChecker::parsesNameList()
{
    // The bytes contain a comment line starting with #, a blank line, and a name padded with
    // spaces. That name uses byte 0xE9, which code page 1252 reads as é. The last line has no CR
    // LF. Only the three names come out, trimmed and decoded.
    const QByteArray bytes("Zorglub\r\n# relu par la maîtresse\r\n\r\n  M\xE9lusine \r\nSaint-Tropez");
    const QSet<QString> expected = {QStringLiteral("Zorglub"), QStringLiteral("Mélusine"),
                                    QStringLiteral("Saint-Tropez")};
    QCOMPARE(WordListChecker::parseNameList(bytes), expected);
}

// asked records every query. If no word is queried twice, it has no duplicates to remove. Every
// level 10 item ends with "dort.", so "dort" is asked for only once despite appearing on each
// line.
void TestWordListChecker::asksEachWordOnce()
{
    // The real dictionary is an outside process: one query per file, each word once.
    WordListChecker checker(m_dictionary, m_width);
    checker.check(10, crlf(validItems(10)));
    QStringList unique = m_dictionary.asked;
    unique.removeDuplicates();
    QCOMPARE(m_dictionary.asked.size(), unique.size());
    QVERIFY(m_dictionary.asked.contains(QStringLiteral("dort")));
}

// Builds a main that runs the tests with a QCoreApplication and no GUI. The moc include that
// follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWordListChecker)
#include "tst_wordlistchecker.moc"

/*
 * Checks HunspellDictionary against the installed hunspell program and its French dictionary. The
 * case set-up stops the run when either is missing. One case checks which words of a batch come
 * back as unknown. A data-driven case checks that one reading of a word carries the wanted tags.
 * The last case checks that a bad program or dictionary name makes the object unavailable and its
 * queries empty.
 */
#include "wordlists/HunspellDictionary.h"

#include <QStandardPaths>
#include <QtTest>

// Runs the real hunspell command (Debian packages hunspell and hunspell-fr).
class TestHunspellDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tellsUnknownWords();
    void givesGenderAndNumber_data();
    void givesGenderAndNumber();
    void missingProgramOrDictionaryIsUnavailable_data();
    void missingProgramOrDictionaryIsUnavailable();
};

// Runs once before all cases, so a missing package shows up as one clear message here instead of
// as failures in every case.
void TestHunspellDictionary::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty(),
             "hunspell is not installed (apt-get install hunspell hunspell-fr)");
    QVERIFY2(HunspellDictionary().isAvailable(), "the French dictionary is missing (apt-get install hunspell-fr)");
}

void TestHunspellDictionary::tellsUnknownWords()
{
    HunspellDictionary dictionary;
    // Accents, apostrophes, hyphens and capitals each go through as one word,
    // and an unknown word in the middle must not shift the answers after it.
    const QStringList words = {QStringLiteral("maison"),      QStringLiteral("chatt"),      QStringLiteral("école"),
                               QStringLiteral("aujourd'hui"), QStringLiteral("grand-mère"), QStringLiteral("Marseille"),
                               QStringLiteral("Le"),          QStringLiteral("bonjoure"),   QStringLiteral("maïs")};
    // Only the two misspelled words are expected, so the capitalised "Marseille" and "Le" must
    // count as known.
    const QSet<QString> expected = {QStringLiteral("chatt"), QStringLiteral("bonjoure")};
    QCOMPARE(dictionary.unknownWords(words), expected);
    // An empty batch must give an empty set.
    QVERIFY(dictionary.unknownWords({}).isEmpty());
}

void TestHunspellDictionary::givesGenderAndNumber_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("tags"); // all present in one of the readings

    QTest::newRow("feminine noun") << QStringLiteral("maison") << QStringLiteral("po:nom is:fem is:sg");
    QTest::newRow("irregular plural") << QStringLiteral("chevaux") << QStringLiteral("po:nom is:mas is:pl");
    QTest::newRow("accented adjective") << QStringLiteral("étroite") << QStringLiteral("po:adj is:fem is:sg");
    QTest::newRow("invariable noun") << QStringLiteral("souris") << QStringLiteral("po:nom is:inv");
}

void TestHunspellDictionary::givesGenderAndNumber()
{
    QFETCH(QString, word);
    QFETCH(QString, tags);
    HunspellDictionary dictionary;
    // "chatt" goes in first and is unknown; the tested word must still get its own readings.
    // value() gives an empty list when the word has no entry, and the check below then fails.
    const QStringList readings = dictionary.analyses({QStringLiteral("chatt"), word}).value(word);
    // Tags are space-separated, as are the fields of a reading. A reading passes when each wanted
    // tag is one of its fields, whatever else it holds: "po:nom is:inv" for souris needs only
    // those two fields.
    const QStringList wanted = tags.split(QLatin1Char(' '));
    const bool found = std::any_of(readings.begin(), readings.end(), [&](const QString &reading) {
        const QStringList have = reading.split(QLatin1Char(' '));
        return std::all_of(wanted.begin(), wanted.end(), [&](const QString &t) { return have.contains(t); });
    });
    // On failure the message shows every reading, joined by " | ".
    QVERIFY2(found, qPrintable(readings.join(QLatin1String(" | "))));
}

void TestHunspellDictionary::missingProgramOrDictionaryIsUnavailable_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("no such program") << QStringLiteral("hunspell-absent") << QStringLiteral("fr_FR");
    QTest::newRow("no such dictionary") << QStringLiteral("hunspell") << QStringLiteral("xx_XX");
}

void TestHunspellDictionary::missingProgramOrDictionaryIsUnavailable()
{
    QFETCH(QString, program);
    QFETCH(QString, dictionary);
    // The two-argument constructor takes the program and the dictionary name in that order.
    HunspellDictionary missing(program, dictionary);
    QVERIFY(!missing.isAvailable());
    // Queries on an unavailable dictionary must return empty results, not error out.
    QVERIFY(missing.unknownWords({QStringLiteral("chatt")}).isEmpty());
    QVERIFY(missing.analyses({QStringLiteral("maison")}).isEmpty());
}

QTEST_GUILESS_MAIN(TestHunspellDictionary)
#include "tst_hunspelldictionary.moc"

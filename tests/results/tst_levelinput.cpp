/*
 * Table-driven tests pin down how levelinput reads a typed level: readNumber takes the leading
 * number once blanks and tabs are dropped, isAccepted keeps it to 1 through 10, and title gives a
 * French exercise title only for the exact texts "1" to "10". Each _data function fills rows that
 * its paired slot fetches and checks.
 */
#include "results/LevelInput.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TestLevelInput : public QObject
{
    Q_OBJECT
private slots:
    void readNumber_data();
    void readNumber();
    void title_data();
    void title();
};

void TestLevelInput::readNumber_data()
{
    // Each row gives the typed text, the number readNumber must return and whether isAccepted lets
    // it through.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("4") << u"4"_s << 4.0 << true;
    QTest::newRow("10") << u"10"_s << 10.0 << true;
    QTest::newRow("1") << u"1"_s << 1.0 << true;
    // Zero and 11 are read as numbers but fall just outside the accepted range of 1 to 10.
    QTest::newRow("0") << u"0"_s << 0.0 << false;
    QTest::newRow("11") << u"11"_s << 11.0 << false;
    // A null QString is both an empty box and Cancel; it reads as 0 and is refused.
    QTest::newRow("empty (also Cancel)") << QString() << 0.0 << false;
    QTest::newRow("a word") << u"abc"_s << 0.0 << false;
    QTest::newRow("04") << u"04"_s << 4.0 << true;
    QTest::newRow("4.5") << u"4.5"_s << 4.5 << true;
    // Only the leading numeric part counts, so "7abc" reads 7 and passes.
    QTest::newRow("7abc: leading part") << u"7abc"_s << 7.0 << true;
    // Blanks and tabs are removed everywhere, not only at the ends, so " 1\t 0 " reads as "10".
    QTest::newRow("blanks and tabs anywhere") << u" 1\t 0 "_s << 10.0 << true;
    QTest::newRow("sign") << u"-4"_s << -4.0 << false;
    QTest::newRow("plus sign") << u"+4"_s << 4.0 << true;
    // An exponent is honoured: "1e1" is 10 and accepted, "2E1" is 20 and refused, and a bare "e"
    // ends the number, so "3e" is 3.
    QTest::newRow("exponent") << u"1e1"_s << 10.0 << true;
    QTest::newRow("exponent too big") << u"2E1"_s << 20.0 << false;
    QTest::newRow("exponent without digits is left out") << u"3e"_s << 3.0 << true;
    // A leading point still parses, but 0.5 is below 1 and is refused.
    QTest::newRow("point then digits") << u".5"_s << 0.5 << false;
    QTest::newRow("point alone") << u"."_s << 0.0 << false;
    QTest::newRow("10.5 is above 10") << u"10.5"_s << 10.5 << false;
    // A comma is not a decimal separator here, so reading stops at it and "4,5" gives 4.
    QTest::newRow("decimal comma stops the number") << u"4,5"_s << 4.0 << true;
    // Four hundred nines overflow any exact comparison; the 1e308 value marks this row for the
    // looser check in readNumber.
    QTest::newRow("huge") << QString(400, u'9') << 1e308 << false;
}

void TestLevelInput::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    // For the overflowing row, any result above 10 is enough, since only rejection matters.
    if (value >= 1e308)
        QVERIFY(levelinput::readNumber(text) > 10);
    else
        QCOMPARE(levelinput::readNumber(text), value);
    QCOMPARE(levelinput::isAccepted(text), accepted);
}

void TestLevelInput::title_data()
{
    // An empty expected title means title must return no value.
    QTest::addColumn<QString>("levelText");
    QTest::addColumn<QString>("title");

    QTest::newRow("1") << u"1"_s << u"Ecrire une syllabe de 2 lettres"_s;
    QTest::newRow("2") << u"2"_s << u"Ecrire une syllabe de 3 lettres"_s;
    QTest::newRow("3") << u"3"_s << u"Ecrire un mot de 4 ou 5 lettres (sans accent)"_s;
    QTest::newRow("4") << u"4"_s << u"Ecrire un mot de plus de 5 lettres (sans accent)"_s;
    // The title for level 5 is compared exactly, including the doubled blank before "ç".
    QTest::newRow("5 keeps its two blanks") << u"5"_s << u"Ecrire un mot avec é , è,  ç, à ou ù"_s;
    QTest::newRow("6") << u"6"_s << u"Ecrire un mot avec ê, â, î, ô, û, ë, ou ï"_s;
    QTest::newRow("7") << u"7"_s << u"Ecrire un nom propre"_s;
    QTest::newRow("8") << u"8"_s << u"Ecrire un GN composé de deux mots"_s;
    QTest::newRow("9") << u"9"_s << u"Ecrire un GN composé de trois mots"_s;
    QTest::newRow("10") << u"10"_s << u"Ecrire une courte phrase"_s;
    // These rows pass isAccepted in readNumber_data yet get no title, because title needs the
    // exact text "1" to "10".
    QTest::newRow("4.5") << u"4.5"_s << QString();
    QTest::newRow("04") << u"04"_s << QString();
    QTest::newRow("7abc") << u"7abc"_s << QString();
    QTest::newRow("blank and 4") << u" 4"_s << QString();
    QTest::newRow("1e1") << u"1e1"_s << QString();
}

void TestLevelInput::title()
{
    QFETCH(QString, levelText);
    QFETCH(QString, title);
    const std::optional<QString> found = levelinput::title(levelText);
    // Whether a title exists must match whether one is expected; the text is compared only when it
    // does.
    QCOMPARE(found.has_value(), !title.isEmpty());
    if (found)
        QCOMPARE(*found, title);
}

QTEST_GUILESS_MAIN(TestLevelInput)
#include "tst_levelinput.moc"

/*
 * Tests the cp1252 decode and encode functions, plus canEncode and firstUnencodable, from the code
 * page's side. Every byte must decode to one character and encode back unchanged, and chosen bytes
 * must give the expected code points. Text holding a character outside the code page must be
 * refused, with the first such character reported. Each `_data` function supplies rows that its
 * matching slot reads with QFETCH.
 */
#include "platform/Cp1252.h"

#include <QtTest>

class TestCp1252 : public QObject
{
    Q_OBJECT
private slots:
    // Decoding all 256 bytes must give exactly 256 characters, and encoding them must give the
    // same bytes back, so no two bytes share a character.
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = cp1252::decode(all);
        QCOMPARE(text.size(), 256);
        QByteArray back;
        QVERIFY(cp1252::encode(text, &back));
        QCOMPARE(back, all);
    }

    void knownCharacters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        QTest::newRow("e acute") << 0xE9 << 0x00E9;
        QTest::newRow("c cedilla") << 0xE7 << 0x00E7;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("oe ligature") << 0x9C << 0x0153;
        QTest::newRow("OE ligature") << 0x8C << 0x0152;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        // The five bytes the code page leaves undefined stay C1 controls.
        QTest::newRow("undefined 81") << 0x81 << 0x0081;
        QTest::newRow("undefined 8D") << 0x8D << 0x008D;
        QTest::newRow("undefined 8F") << 0x8F << 0x008F;
        QTest::newRow("undefined 90") << 0x90 << 0x0090;
        QTest::newRow("undefined 9D") << 0x9D << 0x009D;
    }
    void knownCharacters()
    {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        const QString decoded = cp1252::decode(QByteArray(1, char(byte)));
        QCOMPARE(int(decoded.at(0).unicode()), codePoint);
    }

    void accentedWordIsOneBytePerLetter()
    {
        QByteArray bytes;
        // Three letters give three bytes: é becomes 0xE9 and t stays itself.
        QVERIFY(cp1252::encode(QStringLiteral("été"), &bytes));
        QCOMPARE(bytes, QByteArray("\xE9t\xE9"));
    }

    void unencodableCharactersAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("culprit");
        QTest::newRow("polish l") << QStringLiteral("Łukasz") << QStringLiteral("Ł");
        QTest::newRow("arrow") << QStringLiteral("a→b") << QStringLiteral("→");
        QTest::newRow("emoji") << QStringLiteral("chat 🐱") << QStringLiteral("🐱");
        // U+0080 is refused although the byte 0x80 exists, because that byte decodes to the euro
        // sign, so no byte decodes to U+0080.
        QTest::newRow("C1 control 0x80 as code point") << QString(QChar(0x80)) << QString(QChar(0x80));
    }
    void unencodableCharactersAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, culprit);
        QByteArray out;
        // All three calls must agree on each row.
        QVERIFY(!cp1252::encode(text, &out));
        QVERIFY(!cp1252::canEncode(text));
        QCOMPARE(cp1252::firstUnencodable(text), culprit);
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"

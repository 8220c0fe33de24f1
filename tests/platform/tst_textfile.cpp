#include "TestFolder.h"
#include "platform/TextFile.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("ba\r\nlo\r\n") << QStringList{"ba", "lo"};
        QTest::newRow("LF only") << QByteArray("ba\nlo\n") << QStringList{"ba", "lo"};
        QTest::newRow("no final terminator") << QByteArray("ba\r\nlo") << QStringList{"ba", "lo"};
        QTest::newRow("blank line kept") << QByteArray("ba\r\n\r\nlo\r\n") << QStringList{"ba", "", "lo"};
        QTest::newRow("zero bytes") << QByteArray() << QStringList{};
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("blanks kept") << QByteArray(" le chat \r\n") << QStringList{" le chat "};
        QTest::newRow("accents") << QByteArray("L\xE9"
                                               "a\r\n")
                                 << QStringList{QStringLiteral("Léa")};
    }
    void splitLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::splitLines(bytes), lines);
    }

    void missingFileIsNotAnError()
    {
        TestFolder folder;
        const TextLines read = TextFile::readLines(QStringLiteral("absent.txt"));
        QVERIFY(!read.exists);
        QVERIFY(read.lines.isEmpty());
        QVERIFY(read.error.isEmpty());
    }

    void rewriteWritesCp1252WithCrLf()
    {
        TestFolder folder;
        QString error;
        QVERIFY(TextFile::rewrite(QStringLiteral("l.txt"), {QStringLiteral("Léa"), QString(), QStringLiteral("CM1 ")},
                                  &error));
        QCOMPARE(folder.read(QStringLiteral("l.txt")), QByteArray("L\xE9"
                                                                  "a\r\n\r\nCM1 \r\n"));
    }

    void unencodableTextLeavesTheOldFile()
    {
        TestFolder folder;
        folder.write(QStringLiteral("l.txt"), "old\r\n");
        QString error;
        QVERIFY(!TextFile::rewrite(QStringLiteral("l.txt"), {QStringLiteral("Łukasz")}, &error));
        QVERIFY(error.contains(QStringLiteral("Ł")));
        QCOMPARE(folder.read(QStringLiteral("l.txt")), QByteArray("old\r\n"));
        QVERIFY(!TextFile::appendLine(QStringLiteral("l.txt"), QStringLiteral("→"), &error));
        QCOMPARE(folder.read(QStringLiteral("l.txt")), QByteArray("old\r\n"));
    }

    // A disk that fills up during the save: the file-size limit makes the
    // write fail half-way, as a full disk would.
    void failedWriteLeavesTheOldContent()
    {
        TestFolder folder;
        folder.write(QStringLiteral("big.txt"), "old\r\n");
        const QStringList lines(200000, QStringLiteral("une ligne assez longue pour remplir"));

        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool saved = TextFile::rewrite(QStringLiteral("big.txt"), lines, &error);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);

        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(folder.read(QStringLiteral("big.txt")), QByteArray("old\r\n"));
        // No temporary file is left behind either.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.txt")});
    }

    void appendCreatesThenAppends()
    {
        TestFolder folder;
        QString error;
        QVERIFY(TextFile::appendLine(QStringLiteral("r.txt"), QStringLiteral("un"), &error));
        QVERIFY(TextFile::appendLine(QStringLiteral("r.txt"), QStringLiteral("deux"), &error));
        QCOMPARE(folder.read(QStringLiteral("r.txt")), QByteArray("un\r\ndeux\r\n"));
    }

    void appendAfterALineWithoutTerminator()
    {
        // Appending is byte-exact: a hand-edited last line without CR LF is
        // not repaired (it was never the program's to rewrite).
        TestFolder folder;
        folder.write(QStringLiteral("r.txt"), "un");
        QString error;
        QVERIFY(TextFile::appendLine(QStringLiteral("r.txt"), QStringLiteral("deux"), &error));
        QCOMPARE(folder.read(QStringLiteral("r.txt")), QByteArray("undeux\r\n"));
    }

    void removeMissingIsFine()
    {
        TestFolder folder;
        QString error;
        QVERIFY(TextFile::remove(QStringLiteral("none.txt"), &error));
        folder.write(QStringLiteral("x.txt"), "x");
        QVERIFY(TextFile::remove(QStringLiteral("x.txt"), &error));
        QVERIFY(!folder.exists(QStringLiteral("x.txt")));
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

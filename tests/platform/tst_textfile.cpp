/*
 * Tests TextFile's reading, decoding and writing of text files with Qt Test. splitLines is checked
 * by a table: the data slot lists raw bytes with the lines expected, and the test slot fetches
 * each row and compares. The other slots create a TestFolder first, and the bare file names given
 * to TextFile then reach the files that folder writes. They check readLines' limits, missing
 * files, rewrite's Windows-1252 output with CR LF, that a failed rewrite leaves the old file, and
 * appendLine and remove.
 */
#include "TestFolder.h"
#include "platform/TextFile.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    // Rows cover line terminators (CR LF, LF, lone CR), the choice between UTF-8 and Windows-1252
    // decoding, removal of the byte order mark, and bytes that must come through unchanged.
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("ba\r\nlo\r\n") << QStringList{"ba", "lo"};
        QTest::newRow("LF only") << QByteArray("ba\nlo\n") << QStringList{"ba", "lo"};
        // A last line without a terminator still counts as a line.
        QTest::newRow("no final terminator") << QByteArray("ba\r\nlo") << QStringList{"ba", "lo"};
        QTest::newRow("blank line kept") << QByteArray("ba\r\n\r\nlo\r\n") << QStringList{"ba", "", "lo"};
        // Empty input gives no lines at all, not one empty line.
        QTest::newRow("zero bytes") << QByteArray() << QStringList{};
        // A single terminator gives exactly one empty line, so a final terminator never adds an
        // extra empty line.
        QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
        // Leading and trailing blanks are not trimmed.
        QTest::newRow("blanks kept") << QByteArray(" le chat \r\n") << QStringList{" le chat "};
        // The lone byte after "L" is not valid UTF-8, so the file is read as Windows-1252, which
        // gives the "é" of the expected line.
        QTest::newRow("accents") << QByteArray("L\xE9"
                                               "a\r\n")
                                 << QStringList{QStringLiteral("Léa")};
        QTest::newRow("UTF-8 from a text editor") << QByteArray("L\xC3\xA9"
                                                                "a\r\nm\xC3\xA8tre\r\n")
                                                  << QStringList{QStringLiteral("Léa"), QStringLiteral("mètre")};
        // The byte order mark is dropped and does not become part of the first line.
        QTest::newRow("UTF-8 with its byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                                      "bra\r\nfl\xC3\xBBte\r\n")
                                                        << QStringList{QStringLiteral("bra"), QStringLiteral("flûte")};
        // A file holding only the byte order mark reads like an empty file.
        QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{};
        // When the whole file is valid UTF-8, characters that Windows-1252 lacks are still read.
        // Compare rewrite below, which refuses to write them.
        QTest::newRow("UTF-8 beyond Windows-1252")
            << QByteArray("\xC5\x81ukasz\n") << QStringList{QStringLiteral("Łukasz")};
        // "Ã©" is valid UTF-8 for "é"; with another Windows-1252 accent the
        // whole file is not UTF-8 and reads byte for byte.
        QTest::newRow("Windows-1252 that is not UTF-8")
            << QByteArray("\xC3\xA9t\xE9\r\n") << QStringList{QStringLiteral("Ã©té")};
        // An overlong sequence fails the UTF-8 check, so the file falls back to one character per
        // byte.
        QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xC0\xAF\r\n") << QStringList{QStringLiteral("À¯")};
        // In a file with no LF, a lone CR ends lines.
        QTest::newRow("CR only, as on old Macs") << QByteArray("ba\rlo\r") << QStringList{"ba", "lo"};
        // Next to CR LF, a lone CR stays inside the line as a character, unlike the CR-only row
        // above.
        QTest::newRow("lone CR inside a line stays")
            << QByteArray("ba\rlo\r\nri\r\n") << QStringList{QStringLiteral("ba\rlo"), "ri"};
        // The explicit length 5 is needed because the literal holds a NUL, at which the const
        // char* constructor would stop.
        QTest::newRow("NUL bytes kept") << QByteArray("b\0a\r\n", 5)
                                        << QStringList{QString(QStringLiteral("b") + QChar(0) + QStringLiteral("a"))};
        // A byte that Windows-1252 leaves undefined becomes the matching C1 control character
        // instead of being dropped or replaced.
        QTest::newRow("undefined byte kept as its C1 control")
            << QByteArray("ba\x81\r\n") << QStringList{QString(QStringLiteral("ba") + QChar(0x81))};
    }
    void splitLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        // splitLines works on bytes alone, without any file.
        QCOMPARE(TextFile::splitLines(bytes), lines);
    }

    // As these cases show, the limits given to readLines are, in order: maximum bytes, maximum
    // lines and maximum characters per line.
    void readerLimits()
    {
        TestFolder folder;
        folder.write(QStringLiteral("big.txt"), QByteArray(2048, 'a'));
        // 2048 bytes exceed the 1024-byte limit. The file still exists but nothing is read, and
        // the message shows 1024 bytes as "1 Ko".
        const TextLines tooLarge = TextFile::readLines(QStringLiteral("big.txt"), {1024, 10, 5000});
        QVERIFY(tooLarge.exists && !tooLarge.ok && tooLarge.lines.isEmpty());
        QCOMPARE(tooLarge.error,
                 QStringLiteral(
                     "Le fichier « big.txt » est trop grand : Scriboline ne lit pas les fichiers de plus de 1 Ko."));
        // With the byte limit raised, the single line of 2048 characters breaks the 100-character
        // limit. Lines are numbered from 1 in the message.
        const TextLines longLine = TextFile::readLines(QStringLiteral("big.txt"), {4096, 10, 100});
        QVERIFY(!longLine.ok);
        QVERIFY2(longLine.error.startsWith(QStringLiteral("La ligne 1 du fichier « big.txt » est trop longue")),
                 qPrintable(longLine.error));
        // Eleven lines: a limit of 10 fails and a limit of 11 passes, so the line limit is
        // inclusive.
        folder.write(QStringLiteral("many.txt"), QByteArray("a\n").repeated(11));
        QVERIFY(!TextFile::readLines(QStringLiteral("many.txt"), {4096, 10, 100}).ok);
        QVERIFY(TextFile::readLines(QStringLiteral("many.txt"), {4096, 11, 100}).ok);
        // A folder in place of a file is not text.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("dir.txt")));
        // The overload with the name alone uses the default limits.
        const TextLines folderRead = TextFile::readLines(QStringLiteral("dir.txt"));
        QVERIFY(folderRead.exists && !folderRead.ok);
        QCOMPARE(folderRead.error,
                 QStringLiteral(
                     "Impossible de lire le fichier « dir.txt » : Un dossier porte ce nom : ce n'est pas un fichier."));
    }

    void missingFileIsNotAnError()
    {
        TestFolder folder;
        // A missing file gives exists false, no lines and no error, so callers can treat it as
        // empty rather than as a failure.
        const TextLines read = TextFile::readLines(QStringLiteral("absent.txt"));
        QVERIFY(!read.exists);
        QVERIFY(read.lines.isEmpty());
        QVERIFY(read.error.isEmpty());
    }

    void rewriteWritesCp1252WithCrLf()
    {
        TestFolder folder;
        QString error;
        // Each line, the last one included, ends in CR LF. An empty QString becomes an empty line,
        // and the trailing blank of "CM1 " is kept.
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
        QVERIFY(
            !TextFile::rewrite(QStringLiteral("l.txt"), {QStringLiteral("Anne"), QStringLiteral("Łukasz")}, &error));
        QCOMPARE(error, QStringLiteral("La ligne 2 du fichier « l.txt » contient le caractère « Ł », qui ne peut pas "
                                       "être enregistré dans les fichiers de Scriboline : rien n'a été enregistré. "
                                       "Remplacez-le par une lettre du clavier français."));
        QCOMPARE(folder.read(QStringLiteral("l.txt")), QByteArray("old\r\n"));
        // appendLine applies the same check and leaves the file untouched.
        QVERIFY(!TextFile::appendLine(QStringLiteral("l.txt"), QStringLiteral("→"), &error));
        QCOMPARE(folder.read(QStringLiteral("l.txt")), QByteArray("old\r\n"));
    }

    // A disk that fills up during the save: the file-size limit makes the
    // write fail half-way, as a full disk would.
    void failedWriteLeavesTheOldContent()
    {
        TestFolder folder;
        folder.write(QStringLiteral("big.txt"), "old\r\n");
        // 200000 lines of about 35 characters come to several megabytes, far above the 64 KiB
        // limit set below.
        const QStringList lines(200000, QStringLiteral("une ligne assez longue pour remplir"));

        // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignoring it
        // makes the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        // The current limit is saved so it can be restored for the tests that follow.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        // Only the soft limit is lowered, so the process can raise it back to the saved value.
        small.rlim_cur = 64 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString error;
        const bool saved = TextFile::rewrite(QStringLiteral("big.txt"), lines, &error);
        // The limit is restored before any check, because a failing QCOMPARE returns at once and
        // would skip the restore.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);

        QVERIFY(!saved);
        // The size-limit failure is reported as "Le fichier est trop grand".
        QCOMPARE(error, QStringLiteral("Impossible d'enregistrer le fichier « big.txt » : Le fichier est trop grand."));
        QCOMPARE(folder.read(QStringLiteral("big.txt")), QByteArray("old\r\n"));
        // No temporary file is left behind either.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.txt")});
    }

    void appendCreatesThenAppends()
    {
        TestFolder folder;
        QString error;
        // The first call creates the missing file, and each call adds one line with its CR LF.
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
        // The new line is glued to the unterminated "un", as the existing comment says.
        QCOMPARE(folder.read(QStringLiteral("r.txt")), QByteArray("undeux\r\n"));
    }

    void removeMissingIsFine()
    {
        TestFolder folder;
        QString error;
        // Removing a file that does not exist also returns true.
        QVERIFY(TextFile::remove(QStringLiteral("none.txt"), &error));
        folder.write(QStringLiteral("x.txt"), "x");
        QVERIFY(TextFile::remove(QStringLiteral("x.txt"), &error));
        QVERIFY(!folder.exists(QStringLiteral("x.txt")));
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

/*
 * Checks the rules for the names of the program's text files. It covers how class, pupil and
 * word-list names are built, which names filenames::isSafe accepts, and which names
 * programfiles::isOwnFile claims whatever their case. It also covers how sameIgnoringCase folds
 * case, and which names still fit once a save's extra suffixes are added. Every check except
 * names() is data-driven: the _data slot fills a table, and the slot of the same name runs once
 * per row through QFETCH.
 */
#include "core/ProgramFiles.h"
#include "platform/FileNames.h"

#include <QtTest>

class TestFileNames : public QObject
{
    Q_OBJECT
private slots:
    void names()
    {
        QCOMPARE(programfiles::pupilList(QStringLiteral("CM1")), QStringLiteral("ELEVESCM1.txt"));
        // The class name goes in as given: a trailing blank is not trimmed, so "CM1 " and "CM1"
        // give two different list files.
        QCOMPARE(programfiles::pupilList(QStringLiteral("CM1 ")), QStringLiteral("ELEVESCM1 .txt"));
        QCOMPARE(programfiles::resultFile(QStringLiteral("Léa")), QStringLiteral("Léa.txt"));
        // Word lists are numbered in plain decimal, so 10 gives Fichier10.txt.
        QCOMPARE(programfiles::wordList(10), QStringLiteral("Fichier10.txt"));
    }

    void check_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain pupil") << QStringLiteral("Léa Martin.txt") << true;
        QTest::newRow("class with trailing blank") << QStringLiteral("ELEVESCM1 .txt") << true;
        // A name reduced to its extension is still accepted: an empty pupil name gives .txt.
        QTest::newRow("empty pupil") << QStringLiteral(".txt") << true;
        QTest::newRow("apostrophe and hyphen") << QStringLiteral("Jean-Loïc d'Arc.txt") << true;
        QTest::newRow("slash") << QStringLiteral("ELEVESCE1/CE2.txt") << false;
        QTest::newRow("backslash") << QStringLiteral("..\\x.txt") << false;
        // Three dots in a row must be refused even though no slash or backslash appears.
        QTest::newRow("parent folder") << QStringLiteral("...txt") << false;
        QTest::newRow("absolute path") << QStringLiteral("/etc/passwd.txt") << false;
        QTest::newRow("climbing") << QStringLiteral("../../etc/x.txt") << false;
        QTest::newRow("newline") << QStringLiteral("a\nb.txt") << false;
        QTest::newRow("tab") << QStringLiteral("a\tb.txt") << false;
        // U+0085 is a control character outside ASCII and must be refused like tab and newline.
        QTest::newRow("C1 control") << QString(QStringLiteral("a") + QChar(0x85) + QStringLiteral(".txt")) << false;
        QTest::newRow("colon") << QStringLiteral("C:x.txt") << false;
        QTest::newRow("star") << QStringLiteral("*.txt") << false;
        QTest::newRow("question") << QStringLiteral("qui?.txt") << false;
        QTest::newRow("quote") << QStringLiteral("\"a\".txt") << false;
        QTest::newRow("pipe") << QStringLiteral("a|b.txt") << false;
        QTest::newRow("angle") << QStringLiteral("<a>.txt") << false;
        // Device names are refused whatever their case, and even with a blank before the
        // extension, as com1 shows; CONRAD below shows that only the whole stem is compared.
        QTest::newRow("device CON") << QStringLiteral("CON.txt") << false;
        QTest::newRow("device con lower") << QStringLiteral("con.txt") << false;
        QTest::newRow("device com1 blank") << QStringLiteral("com1 .txt") << false;
        QTest::newRow("device LPT9") << QStringLiteral("LPT9.txt") << false;
        // ELEVES.txt is the pupil list built from an empty class name and must stay accepted.
        QTest::newRow("class list of an empty class") << QStringLiteral("ELEVES.txt") << true;
        QTest::newRow("not a device") << QStringLiteral("CONRAD.txt") << true;
    }
    void check()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, safe);
        QCOMPARE(filenames::isSafe(fileName), safe);
    }

    void ownFiles_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("own");
        QTest::newRow("classes") << QStringLiteral("CLASSES.txt") << true;
        QTest::newRow("default") << QStringLiteral("DEFAUT.txt") << true;
        QTest::newRow("list 1") << QStringLiteral("Fichier1.txt") << true;
        QTest::newRow("list 10") << QStringLiteral("Fichier10.txt") << true;
        // Fichier11 is refused while lists 1, 3 and 10 are accepted.
        QTest::newRow("list 11") << QStringLiteral("Fichier11.txt") << false;
        QTest::newRow("pupil list") << QStringLiteral("ELEVESCM1.txt") << true;
        QTest::newRow("pupil") << QStringLiteral("Eléonore.txt") << false;
        // USB keys and school shares ignore case: these are the same files.
        QTest::newRow("lower case") << QStringLiteral("classes.txt") << true;
        QTest::newRow("list 3 in lower case") << QStringLiteral("fichier3.txt") << true;
        QTest::newRow("extension in capitals") << QStringLiteral("Fichier3.TXT") << true;
        QTest::newRow("default in mixed case") << QStringLiteral("Defaut.txt") << true;
        QTest::newRow("pupil list in lower case") << QStringLiteral("elevescm1.txt") << true;
        // The number is compared as written, so a leading zero makes a different name.
        QTest::newRow("list 03 is not list 3") << QStringLiteral("Fichier03.txt") << false;
        // Case folding must not drop accents: É here is a different letter from E.
        QTest::newRow("accent makes another letter") << QStringLiteral("CLASSÉS.txt") << false;
    }
    void ownFiles()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, own);
        QCOMPARE(programfiles::isOwnFile(fileName), own);
    }

    void caseFolding_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("ASCII") << QStringLiteral("CM1") << QStringLiteral("cm1") << true;
        // Folding covers accented Latin capitals and the Œ/œ and Ÿ/ÿ pairs, not only ASCII.
        QTest::newRow("accented capital") << QStringLiteral("Élodie") << QStringLiteral("éLODIE") << true;
        QTest::newRow("ligature") << QStringLiteral("Œdipe") << QStringLiteral("œdipe") << true;
        QTest::newRow("y diaeresis") << QStringLiteral("Ÿves") << QStringLiteral("ÿves") << true;
        QTest::newRow("accent is not case") << QStringLiteral("Elodie") << QStringLiteral("Élodie") << false;
        // Blanks count: a trailing blank makes a different name.
        QTest::newRow("trailing blank") << QStringLiteral("CM1") << QStringLiteral("CM1 ") << false;
    }
    void caseFolding()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(filenames::sameIgnoringCase(a, b), same);
    }

    void longestName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("fits");
        // The lock and a temporary file's suffix add 5 + 19 bytes.
        QTest::newRow("231 bytes") << QString(231, u'a') << true;
        QTest::newRow("232 bytes") << QString(232, u'a') << false;
        // Length is counted in UTF-8 bytes, not characters: 115 é take 230 bytes, and one a brings
        // that to 231; 116 é take 232.
        QTest::newRow("accents count two bytes") << QString(115, u'é') + QStringLiteral("a") << true;
        QTest::newRow("116 accents") << QString(116, u'é') << false;
    }
    void longestName()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, fits);
        QCOMPARE(filenames::fitsEveryFileSystem(fileName), fits);
        // nameProblem must agree with fitsEveryFileSystem: empty text when the name fits, some
        // message when it does not.
        QCOMPARE(filenames::nameProblem(fileName).isEmpty(), fits);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_filenames.moc"

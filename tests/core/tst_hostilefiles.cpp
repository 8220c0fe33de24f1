// Hostile files × every reader of the class folder: what a teacher's text
// editor, a broken disk or a mistake can put in place of a file, and what
// each reader makes of it. No reader may crash, hang or freeze; a file it
// cannot use is refused with a French message (or, for the default pupil,
// simply not restored).
#include "ReaderOutcomes.h"
#include "TestFolder.h"
#include "core/WordListFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Reader)

namespace {

// "directory" and "unreadable" are not contents: they say what to put there.
const QByteArray kDirectory("<directory>");
const QByteArray kUnreadable("<unreadable>");

// The word list holds the hostile lines first, then as many good lines as
// the level needs, ended like the hostile ones.
QByteArray asWordList(const QByteArray &bytes, const QByteArray &ending)
{
    if (bytes == kDirectory || bytes == kUnreadable || bytes.size() > 4096)
        return bytes;
    const int k = WordListFile::lineCount(1);
    QByteArray list = bytes;
    const int lines = int(bytes.count(ending.endsWith('\n') ? '\n' : '\r'));
    for (int i = lines; i < k; ++i)
        list += "ri" + ending;
    return list;
}

QByteArray wordListLines(int count, int blankLine)
{
    QByteArray list;
    for (int i = 1; i <= count; ++i)
        list += (i == blankLine ? QByteArray() : QByteArray("ba")) + "\r\n";
    return list;
}

void place(const TestFolder &folder, const QString &name, const QByteArray &bytes)
{
    if (bytes == kDirectory) {
        QVERIFY(QDir(folder.path()).mkdir(name));
        return;
    }
    if (bytes == kUnreadable) {
        folder.write(name, "CE1\r\n");
        QVERIFY(::chmod(QFile::encodeName(folder.filePath(name)).constData(), 0) == 0);
        return;
    }
    folder.write(name, bytes);
}

// Root reads everything: a file nobody may read is read by a child running
// as the user "nobody".
QString describeAsNobody(const TestFolder &folder, Reader reader, QString *skip)
{
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    if (::geteuid() != 0 || setpriv.isEmpty()) {
        *skip = u"reading as another user needs root and setpriv"_s;
        return {};
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    QProcess child;
    child.start(setpriv, {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, QStringLiteral(STORAGE_CHILD),
                          folder.path(), u"describe-read"_s, QString::number(int(reader))});
    if (!child.waitForFinished(30000))
        return u"the child did not finish"_s;
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT
private slots:
    void everyReader_data();
    void everyReader();
};

void TestHostileFiles::everyReader_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("outcome"); // "~text": the outcome contains text

    struct Hostile
    {
        const char *name;
        QByteArray bytes;
        QByteArray ending; // of its lines, for the padding of a word list
        QString classList, defaultPupil, wordList, results;
    };
    const QString notText =
        u"~la ligne 1 de la liste Fichier1.txt contient un caractère qui n'est pas du texte (code "_s;
    const QList<Hostile> table = {
        {"garbage", QByteArray("\x01\xFF\xFE\x00\x9D\x7F\xC3\r\n\x1B[0m\r\n", 15), "\r\n",
         u"noms : \\x01ÿþ\\x00\\x9D\\x7FÃ | \\x1B[0m"_s, u"\\x01ÿþ\\x00\\x9D\\x7FÃ / \\x1B[0m"_s, notText + u"0x01)"_s,
         u"0 séries, 2 lignes illisibles"_s},
        {"NUL bytes", QByteArray("Anne\0\r\nPaul\r\n", 13), "\r\n", u"noms : Anne\\x00 | Paul"_s, u"Anne\\x00 / Paul"_s,
         notText + u"0x00)"_s, u"0 séries, 2 lignes illisibles"_s},
        {"bytes Windows-1252 leaves undefined", "ba\x81\r\nlo\x8D\r\n", "\r\n", u"noms : ba\\x81 | lo\\x8D"_s,
         u"ba\\x81 / lo\\x8D"_s, notText + u"0x81)"_s, u"0 séries, 2 lignes illisibles"_s},
        {"UTF-8 with byte order mark",
         "\xEF\xBB\xBF"
         "CE1\r\nL\xC3\xA9"
         "a\r\n",
         "\r\n", u"noms : CE1 | Léa"_s, u"CE1 / Léa"_s, u"prête : CE1 | Léa"_s, u"0 séries, 2 lignes illisibles"_s},
        {"UTF-8", "CM1\r\nm\xC3\xA8tre\r\n", "\r\n", u"noms : CM1 | mètre"_s, u"CM1 / mètre"_s,
         u"prête : CM1 | mètre"_s, u"0 séries, 2 lignes illisibles"_s},
        {"CR only", "CE1\rCM2\r", "\r", u"noms : CE1 | CM2"_s, u"CE1 / CM2"_s, u"prête : CE1 | CM2"_s,
         u"0 séries, 2 lignes illisibles"_s},
        {"LF only", "CE1\nCM2\n", "\n", u"noms : CE1 | CM2"_s, u"CE1 / CM2"_s, u"prête : CE1 | CM2"_s,
         u"0 séries, 2 lignes illisibles"_s},
        {"zero bytes", "", "\r\n", u"noms : "_s, u"aucun"_s, u"prête : ri | ri"_s, u"0 séries, 0 lignes illisibles"_s},
        {"huge line", QByteArray(300 * 1024, 'a'), "\r\n",
         u"refusée : Le fichier « CLASSES.txt » est trop grand : Scriboline ne lit pas les fichiers de plus de 256 Ko."_s,
         u"aucun"_s,
         u"~Le fichier « Fichier1.txt » est trop grand : Scriboline ne lit pas les fichiers de plus de 128 Ko."_s,
         u"refusé : La ligne 1 du fichier « Paul.txt » est trop longue (plus de 1000 caractères)."_s},
        {"directory", kDirectory, "\r\n",
         u"refusée : Impossible de lire le fichier « CLASSES.txt » : Un dossier porte ce nom : ce n'est pas un fichier."_s,
         u"aucun"_s,
         u"~la liste Fichier1.txt n'a pas pu être lue. Impossible de lire le fichier « Fichier1.txt » : Un dossier porte ce nom"_s,
         u"refusé : Impossible de lire le fichier « Paul.txt » : Un dossier porte ce nom : ce n'est pas un fichier."_s},
        {"unreadable", kUnreadable, "\r\n",
         u"refusée : Impossible de lire le fichier « CLASSES.txt » : Vous n'avez pas le droit de lire ce fichier."_s,
         u"aucun"_s,
         u"~Impossible de lire le fichier « Fichier1.txt » : Vous n'avez pas le droit de lire ce fichier."_s,
         u"refusé : Impossible de lire le fichier « Paul.txt » : Vous n'avez pas le droit de lire ce fichier."_s},
    };
    for (const Hostile &h : table) {
        QTest::addRow("%s, class list", h.name) << Reader::ClassList << h.bytes << h.classList;
        QTest::addRow("%s, default pupil", h.name) << Reader::DefaultPupil << h.bytes << h.defaultPupil;
        QTest::addRow("%s, word list", h.name) << Reader::WordList << asWordList(h.bytes, h.ending) << h.wordList;
        QTest::addRow("%s, results", h.name) << Reader::Results << h.bytes << h.results;
    }

    // What only a word list can get wrong.
    QTest::newRow("word list one line short")
        << Reader::WordList << wordListLines(49, 0)
        << u"~la liste Fichier1.txt est incomplète (1 lignes sur 50 sont vides ou manquantes)"_s;
    QTest::newRow("word list with one blank line")
        << Reader::WordList << wordListLines(50, 7)
        << u"~la liste Fichier1.txt est incomplète (1 lignes sur 50 sont vides ou manquantes)"_s;
    QTest::newRow("word list with lines after the last")
        << Reader::WordList << wordListLines(60, 0) << u"prête : ba | ba"_s;
    QTest::newRow("word list with a tab")
        << Reader::WordList << asWordList("le\tchat\r\n", "\r\n") << notText + u"0x09)"_s;
    // A result file written by the program and then by a text editor.
    QTest::newRow("results in UTF-8")
        << Reader::Results
        << QByteArray("\xEF\xBB\xBF   4         85         07/03/2024\r\n   4         90         08/03/2024\r\n")
        << u"2 séries, 0 lignes illisibles"_s;
}

void TestHostileFiles::everyReader()
{
    QFETCH(Reader, reader);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, outcome);
    TestFolder folder;
    place(folder, fileOf(reader), bytes);
    QString described;
    if (bytes == kUnreadable) {
        QString skip;
        described = describeAsNobody(folder, reader, &skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
    } else {
        described = describeRead(reader);
    }
    if (outcome.startsWith(u'~'))
        QVERIFY2(described.contains(outcome.mid(1)), qPrintable(described));
    else
        QCOMPARE(described, outcome);
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"

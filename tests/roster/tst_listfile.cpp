/*
 * Tests ListFile, which reads and rewrites the class list and the per-class pupil lists in a
 * temporary TestFolder. Loading splits the bytes on CR LF or LF and keeps every line as it is.
 * Saving is a merge: the file is read again under a lock file named after it, the added names are
 * inserted in sorted order, and the result is written in Windows-1252 with CR LF endings. A save
 * is refused and the file left untouched when the lock is held, the list is too big or full,
 * unreadable, or would need a character or name it cannot write. Removal covers single names and
 * whole lists. A final case runs two helper processes at once against the same list.
 */
#include "FakeWaitClock.h"
#include "TestFolder.h"
#include "core/ListFile.h"
#include "platform/FileLock.h"

#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {
// Cases use kMissing to mean the file is never written, so it must stay null; an empty but
// non-null array such as w("") writes a zero-byte file instead.
const QByteArray kMissing; // a null array stands for "no file"

// Writes the fixture only for a non-null array, so a single data column can describe both an
// absent file and a zero-byte one.
void put(const TestFolder &folder, const QString &name, const QByteArray &bytes)
{
    if (!bytes.isNull())
        folder.write(name, bytes);
}

// Latin-1 literal helper: the fixtures are Windows-1252 bytes.
QByteArray w(const char *text)
{
    // Copies the literal's bytes unchanged, so escapes such as \xe9 reach the file as single
    // bytes.
    return QByteArray(text);
}
} // namespace

// Every slot builds its own TestFolder, so files written by one case are never seen by the next.
class TestListFile : public QObject
{
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void pupilListFileName_data();
    void pupilListFileName();
    void sortOrder_data();
    void sortOrder();
    void saveMerged_data();
    void saveMerged();
    void saveLeavesUnchangedFileAlone();
    void saveRefusesWhatItCannotWrite_data();
    void saveRefusesWhatItCannotWrite();
    void saveRefusesToWriteWhatItCannotHold();
    void saveChoiceOfANameRemovedElsewhere();
    void listBeyondTheLimitIsNeverRewritten();
    void saveFailsWhileAnotherCopyHoldsTheLock();
    void saveKeepsUnreadableList();
    void readUnderTheLockAsItIsSaved();
    void removeName_data();
    void removeName();
    void removeAll();
    void removeAllStopsWhenAResultCannotGo();
    void removeAllWithoutFile();
    void twoProcessesAddingAtOnceKeepEveryName();
};

// Each row maps the raw bytes of CLASSES.txt to the names load() must return, which shows that
// lines are split but never trimmed, deduplicated or otherwise normalised.
void TestListFile::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    // An absent file and an empty one both give an empty list rather than an error.
    QTest::newRow("missing file") << kMissing << QStringList();
    QTest::newRow("zero bytes") << w("") << QStringList();
    QTest::newRow("one name") << w("CM1\r\n") << QStringList{u"CM1"_s};
    // The empty line between two CR LF pairs becomes an empty string, so three entries come back,
    // not two.
    QTest::newRow("blank line is an empty entry") << w("CE1\r\n\r\nCM2\r\n") << QStringList{u"CE1"_s, u""_s, u"CM2"_s};
    QTest::newRow("last line without CR LF") << w("CE1\r\nCM2") << QStringList{u"CE1"_s, u"CM2"_s};
    // A lone LF ends a line as CR LF does, and the final LF does not add an empty entry after CM2.
    QTest::newRow("bare LF ends") << w("CE1\nCM2\n") << QStringList{u"CE1"_s, u"CM2"_s};
    QTest::newRow("blanks and case kept") << w(" cm1 \r\nCM1\r\n") << QStringList{u" cm1 "_s, u"CM1"_s};
    QTest::newRow("duplicates kept") << w("Paul\r\nPaul\r\n") << QStringList{u"Paul"_s, u"Paul"_s};
    // The two adjacent literals keep \xe9 from swallowing the following "a" as a further hex
    // digit. Each accented letter is one byte that decodes to one character.
    QTest::newRow("accents are single bytes") << w("L\xe9"
                                                   "a\r\nFran\xe7ois\r\n")
                                              << QStringList{u"Léa"_s, u"François"_s};
}

// Loads through ListFile::classes(), which reads CLASSES.txt in the current folder, so the fixture
// has to use exactly that name.
void TestListFile::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    TestFolder folder;
    put(folder, u"CLASSES.txt"_s, bytes);
    QCOMPARE(ListFile::classes().load(), names);
}

// The pupil list's file name is ELEVES followed by the class name, taken verbatim, and then .txt.
// hasSafeName() reports whether that name can be used as a file.
void TestListFile::pupilListFileName_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("safe");
    QTest::newRow("CM1") << u"CM1"_s << u"ELEVESCM1.txt"_s << true;
    QTest::newRow("trailing blank") << u"CM1 "_s << u"ELEVESCM1 .txt"_s << true;
    QTest::newRow("empty class") << u""_s << u"ELEVES.txt"_s << true;
    // A slash in the class name would put the list in a subfolder, for example ELEVESCE1/CE2.txt,
    // so the name is flagged as unsafe.
    QTest::newRow("slash") << u"CE1/CE2"_s << u"ELEVESCE1/CE2.txt"_s << false;
    QTest::newRow("climbing out") << u"/../../x"_s << u"ELEVES/../../x.txt"_s << false;
}

// Only the file name is built and checked here. Nothing is read from or written to disk.
void TestListFile::pupilListFileName()
{
    QFETCH(QString, className);
    QFETCH(QString, fileName);
    QFETCH(bool, safe);
    const ListFile list = ListFile::pupils(className);
    QCOMPARE(list.fileName(), fileName);
    QCOMPARE(list.hasSafeName(), safe);
}

// Rows give the insertion order and the list that results when insertSorted places each name in
// turn.
void TestListFile::sortOrder_data()
{
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("plain") << QStringList{u"CM2"_s, u"CE1"_s, u"CP"_s} << QStringList{u"CE1"_s, u"CM2"_s, u"CP"_s};
    QTest::newRow("case ignored") << QStringList{u"bob"_s, u"Alice"_s, u"Charles"_s}
                                  << QStringList{u"Alice"_s, u"bob"_s, u"Charles"_s};
    // Names that differ only in case compare equal, so each new one goes after the ones already
    // there. The result keeps the order they arrived in.
    QTest::newRow("equal but for case keep arrival order")
        << QStringList{u"CM1"_s, u"cm1"_s, u"Cm1"_s} << QStringList{u"CM1"_s, u"cm1"_s, u"Cm1"_s};
    // Accented letters sort with their base letter, so É sorts among the E names, ahead of Z.
    QTest::newRow("accents sort beside their letter") << QStringList{u"Zoé"_s, u"Élodie"_s, u"Emma"_s, u"Eva"_s}
                                                      << QStringList{u"Élodie"_s, u"Emma"_s, u"Eva"_s, u"Zoé"_s};
    QTest::newRow("empty name first") << QStringList{u"A"_s, u""_s} << QStringList{u""_s, u"A"_s};
    // A name is placed after any name that is a prefix of it, so CM1 comes before "CM1 " whichever
    // of the two arrives first.
    QTest::newRow("trailing blank after bare name")
        << QStringList{u"CM1 "_s, u"CM1"_s} << QStringList{u"CM1"_s, u"CM1 "_s};
}

// Starts from an empty list and inserts one name at a time, so each row also exercises insertion
// into an already sorted list.
void TestListFile::sortOrder()
{
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, sorted);
    QStringList list;
    for (const QString &name : inserted)
        ListFile::insertSorted(&list, name);
    QCOMPARE(list, sorted);
}

// Each row gives the pupil list of CM1 before the save, the names added in the dialog, and the
// exact bytes expected in the file afterwards.
void TestListFile::saveMerged_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QByteArray>("after");

    // With no file on disk the added names are simply sorted: CM2 and CE1 come out as CE1, CM2,
    // each ending in CR LF.
    QTest::newRow("first save creates the file") << kMissing << QStringList{u"CM2"_s, u"CE1"_s} << w("CE1\r\nCM2\r\n");
    QTest::newRow("zero-byte file") << w("") << QStringList{u"CP"_s} << w("CP\r\n");
    // The lowercase "a" is placed first because case is ignored when sorting, and CP lands after
    // CM2: a, CE1, CE2, CM2, CP.
    QTest::newRow("added in sorted places")
        << w("CE1\r\nCM2\r\n") << QStringList{u"CP"_s, u"CE2"_s, u"a"_s} << w("a\r\nCE1\r\nCE2\r\nCM2\r\nCP\r\n");
    QTest::newRow("name added on another PC kept")
        << w("Anne\r\nZo\xe9\r\n") << QStringList{u"Marc"_s} << w("Anne\r\nMarc\r\nZo\xe9\r\n");
    QTest::newRow("name deleted elsewhere not written back")
        // The dialog had loaded Anne and Paul; Paul has been deleted since.
        << w("Anne\r\n") << QStringList{u"Marc"_s} << w("Anne\r\nMarc\r\n");
    // Lines already in the file are kept even when repeated. Only the added names are checked
    // against what is on disk.
    QTest::newRow("duplicates in the file stay")
        << w("Paul\r\nPaul\r\n") << QStringList{u"Anne"_s} << w("Anne\r\nPaul\r\nPaul\r\n");
    // Marc was already written by another PC, so adding it again leaves one Marc rather than two.
    QTest::newRow("name added elsewhere meanwhile not doubled")
        << w("Anne\r\nMarc\r\n") << QStringList{u"Marc"_s} << w("Anne\r\nMarc\r\n");
    // Names are compared exactly, so "CM1 " with its trailing blank counts as new and gets a line
    // of its own.
    QTest::newRow("a blank makes another name") << w("CM1\r\n") << QStringList{u"CM1 "_s} << w("CM1\r\nCM1 \r\n");
    // A file that decodes as UTF-8 is read as UTF-8 but always written back as single-byte
    // Windows-1252.
    QTest::newRow("UTF-8 list written back in Windows-1252") << w("L\xc3\xa9"
                                                                  "a\r\n")
                                                             << QStringList{u"Zoé"_s}
                                                             << w("L\xe9"
                                                                  "a\r\nZo\xe9\r\n");
    // Nothing is added, yet the file is rewritten because its byte order mark and encoding differ
    // from what a save writes. The mark is dropped.
    QTest::newRow("UTF-8 list with a byte order mark") << w("\xef\xbb\xbf"
                                                            "Anne\r\n")
                                                       << QStringList() << w("Anne\r\n");
    // Łukasz is already in the list, so nothing changes and no write happens. The UTF-8 bytes
    // survive even though Windows-1252 could not store them.
    QTest::newRow("UTF-8 name Windows-1252 cannot hold, nothing added: left as it is")
        << w("\xc5\x81ukasz\r\n") << QStringList{u"Łukasz"_s} << w("\xc5\x81ukasz\r\n");
    // The empty line is a name like any other and sorts first, so it comes out at the top of the
    // file.
    QTest::newRow("blank line kept, sorted first")
        << w("CE1\r\n\r\nCM2\r\n") << QStringList{u"CP"_s} << w("\r\nCE1\r\nCM2\r\nCP\r\n");
    // Even with no names added, a last line without its ending is given CR LF.
    QTest::newRow("last line gets its CR LF") << w("CE1\r\nCM2") << QStringList() << w("CE1\r\nCM2\r\n");
    QTest::newRow("bare LF become CR LF") << w("CE1\nCM2\n") << QStringList() << w("CE1\r\nCM2\r\n");
    QTest::newRow("accents written as single bytes") << kMissing << QStringList{u"Léa"_s, u"Ève"_s}
                                                     << w("\xc8ve\r\nL\xe9"
                                                          "a\r\n");
    QTest::newRow("hand-edited list comes out sorted")
        << w("Zo\xe9\r\nAnne\r\n\r\nAnne\r\n") << QStringList{u"Marc"_s} << w("\r\nAnne\r\nAnne\r\nMarc\r\nZo\xe9\r\n");
    // Nothing is added, yet the file is re-sorted: cm1 and CM1 stay in the order they were found,
    // ahead of CM2.
    QTest::newRow("hand-edited list sorted with nothing added")
        << w("CM2\r\ncm1\r\nCM1\r\n") << QStringList() << w("cm1\r\nCM1\r\nCM2\r\n");
}

// Every row writes ELEVESCM1.txt, and the file is compared byte for byte so that encoding and line
// endings are checked too.
void TestListFile::saveMerged()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, added);
    QFETCH(QByteArray, after);
    TestFolder folder;
    put(folder, u"ELEVESCM1.txt"_s, before);
    QString error;
    // The error text is passed as the failure message so that an unexpected refusal shows its
    // reason.
    QVERIFY2(ListFile::pupils(u"CM1"_s).saveMerged(added, &error), qPrintable(error));
    QCOMPARE(folder.read(u"ELEVESCM1.txt"_s), after);
    // The lock file taken for the save has to be deleted afterwards, or other PCs would find it
    // still held.
    QVERIFY(!folder.exists(u"ELEVESCM1.txt.lock"_s));
}

void TestListFile::saveLeavesUnchangedFileAlone()
{
    TestFolder folder;
    folder.write(u"CLASSES.txt"_s, w("CE1\r\nCM2\r\n"));
    // The owner may only read the file, so any attempt to write it would fail and the save would
    // be refused.
    QFile::setPermissions(folder.filePath(u"CLASSES.txt"_s), QFileDevice::ReadOwner);
    QString error;
    // Choosing a class already in the list writes nothing, so it works even
    // when the teacher has protected the list.
    QVERIFY2(ListFile::classes().saveMerged({u"CM2"_s}, &error), qPrintable(error));
    QVERIFY2(ListFile::classes().saveMerged({}, &error), qPrintable(error));
    QCOMPARE(folder.read(u"CLASSES.txt"_s), w("CE1\r\nCM2\r\n"));
    // Nothing to write and no file: no empty file either.
    QVERIFY(ListFile::pupils(u"CP"_s).saveMerged({}, &error));
    QVERIFY(!folder.exists(u"ELEVESCP.txt"_s));
}

// Each row gives a class, the names to add, and a fragment that the refusal message must contain.
void TestListFile::saveRefusesWhatItCannotWrite_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("unsafe class name") << u"CE1/CE2"_s << QStringList{u"Paul"_s} << u"ne peut pas être utilisé"_s;
    // Paul could be written, but Łukasz cannot. The whole save is refused, so Paul is not written
    // either.
    QTest::newRow("character outside the code page") << u"CM1"_s << QStringList{u"Paul"_s, u"Łukasz"_s} << u"« Ł »"_s;
    // Added on two PCs at once, in two cases: on a USB key both are one file.
    QTest::newRow("differs only in case") << u"CM1"_s << QStringList{u"anne"_s} << u"« anne » ne diffère de « Anne »"_s;
}

// Every refusal has to leave the file's bytes untouched and leave no lock or temporary file
// behind.
void TestListFile::saveRefusesWhatItCannotWrite()
{
    QFETCH(QString, className);
    QFETCH(QStringList, added);
    QFETCH(QString, errorPart);
    TestFolder folder;
    folder.write(u"ELEVESCM1.txt"_s, w("Anne\r\n"));
    const ListFile list = ListFile::pupils(className);
    QString error;
    QVERIFY(!list.saveMerged(added, &error));
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    QCOMPARE(folder.read(u"ELEVESCM1.txt"_s), w("Anne\r\n"));
    // Hidden entries are listed too, so a dot-prefixed temporary file left behind would also fail
    // the comparison.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"ELEVESCM1.txt"_s});
}

// load() shows names that Windows-1252 cannot hold, but a save that has to rewrite them is refused
// and the message gives the line number.
void TestListFile::saveRefusesToWriteWhatItCannotHold()
{
    // A UTF-8 list from a text editor with a name Windows-1252 cannot write:
    // shown, and nothing is lost, since a save that must write it is refused.
    TestFolder folder;
    const QByteArray before("Zo\xc3\xa9\r\n\xc5\x81ukasz\r\n");
    folder.write(u"ELEVESCM1.txt"_s, before);
    QCOMPARE(ListFile::pupils(u"CM1"_s).load(), (QStringList{u"Zoé"_s, u"Łukasz"_s}));
    QString error;
    QVERIFY(!ListFile::pupils(u"CM1"_s).saveMerged({u"Anne"_s}, &error));
    QCOMPARE(error, u"La ligne 2 du fichier « ELEVESCM1.txt » contient le caractère « Ł », qui ne peut pas être "
                    "enregistré dans les fichiers de Scriboline : rien n'a été enregistré. Remplacez-le par une "
                    "lettre du clavier français."_s);
    QCOMPARE(folder.read(u"ELEVESCM1.txt"_s), before);
}

// saveChoice(added, chosen) writes the names added in the dialog only when the chosen name still
// exists, either in the file on disk or among those added names.
void TestListFile::saveChoiceOfANameRemovedElsewhere()
{
    TestFolder folder;
    folder.writeLines(u"ELEVESCM1.txt"_s, {u"Anne"_s, u"Paul"_s});
    const ListFile list = ListFile::pupils(u"CM1"_s);
    QString error;
    QCOMPARE(list.saveChoice({}, u"Paul"_s, &error), ListFile::ChoiceSave::Saved);
    // Another PC deletes Paul's results, and Paul with them.
    QCOMPARE(ListFile::pupils(u"CM1"_s).removeName(u"Paul"_s, &error), 2);
    // Paul is no longer on disk and is not among the added names, so the result is NameGone. The
    // file still reads Anne alone, so Zoé was not written.
    QCOMPARE(list.saveChoice({u"Zoé"_s}, u"Paul"_s, &error), ListFile::ChoiceSave::NameGone);
    QCOMPARE(error, u"« Paul » n'est plus dans la liste « ELEVESCM1.txt » : il a été enlevé sur un autre ordinateur. "
                    "La liste a été mise à jour."_s);
    QCOMPARE(folder.read(u"ELEVESCM1.txt"_s), w("Anne\r\n"));
    // A name added in this dialog is there to be chosen.
    QCOMPARE(list.saveChoice({u"Zoé"_s}, u"Zoé"_s, &error), ListFile::ChoiceSave::Saved);
    QCOMPARE(folder.read(u"ELEVESCM1.txt"_s), w("Anne\r\nZo\xe9\r\n"));
    // The whole class deleted meanwhile.
    QVERIFY(QFile::remove(folder.filePath(u"ELEVESCM1.txt"_s)));
    // With the file deleted, no chosen name can be found. The result is NameGone and the file is
    // not created again.
    QCOMPARE(list.saveChoice({}, u"Anne"_s, &error), ListFile::ChoiceSave::NameGone);
    QVERIFY(!folder.exists(u"ELEVESCM1.txt"_s));
}

// Covers two limits: a file too large to read, which every operation leaves alone, and a list
// holding the most names allowed, which can be read but cannot grow.
void TestListFile::listBeyondTheLimitIsNeverRewritten()
{
    TestFolder folder;
    QByteArray huge;
    // 30000 lines of about 40 bytes each make a file well past the size limit.
    for (int i = 0; i < 30000; ++i)
        huge += "Un nom parmi beaucoup trop d'autres " + QByteArray::number(i) + "\r\n";
    folder.write(u"CLASSES.txt"_s, huge);
    QString error;
    // An oversized file loads as an empty list, with the reason reported through the error string.
    QCOMPARE(ListFile::classes().load(&error), QStringList());
    QVERIFY2(error.startsWith(u"Le fichier « CLASSES.txt » est trop grand"_s), qPrintable(error));
    QVERIFY(!ListFile::classes().saveMerged({u"CP"_s}, &error));
    QVERIFY2(error.startsWith(u"Le fichier « CLASSES.txt » est trop grand"_s), qPrintable(error));
    // removeName returns -1 when it fails, which is distinct from 0 for a missing file.
    QCOMPARE(ListFile::classes().removeName(u"CP"_s, &error), -1);
    QCOMPARE(folder.read(u"CLASSES.txt"_s), huge);

    // A list at the limit is read, but never made longer than its readers take.
    QStringList full;
    // 5000 names is exactly the number the "full" message allows, so they all load, but one more
    // may not be saved.
    for (int i = 1; i <= 5000; ++i)
        full << u"Classe %1"_s.arg(i);
    folder.writeLines(u"CLASSES.txt"_s, full);
    QCOMPARE(ListFile::classes().load(&error).size(), 5000);
    // Adding CP would make 5001 names, so the save is refused before anything is written.
    QVERIFY(!ListFile::classes().saveMerged({u"CP"_s}, &error));
    QCOMPARE(error, u"La liste « CLASSES.txt » est pleine : Scriboline n'y garde pas plus de 5000 noms. Rien n'a été "
                    "enregistré."_s);
    QCOMPARE(folder.read(u"CLASSES.txt"_s), TestFolder::crlf(full));
}

// Takes the save lock with a QLockFile on the same path ListFile uses, to play another copy of the
// program that is in the middle of saving.
void TestListFile::saveFailsWhileAnotherCopyHoldsTheLock()
{
    TestFolder folder;
    folder.write(u"CLASSES.txt"_s, w("CE1\r\n"));
    QLockFile other(folder.filePath(u"CLASSES.txt.lock"_s));
    QVERIFY(other.lock());

    ListFile list = ListFile::classes();
    // A short timeout makes every attempt blocked by the lock give up quickly.
    list.setLockTimeout(50);
    QString error;
    QVERIFY(!list.saveMerged({u"CM2"_s}, &error));
    QCOMPARE(error, QStringLiteral("La liste « CLASSES.txt » est en cours d'enregistrement sur un autre ordinateur. "
                                   "Attendez un moment, puis recommencez."));
    // removeName and removeAll go through the same lock and fail the same way: -1 and
    // Removal::Failed.
    QCOMPARE(list.removeName(u"CE1"_s, &error), -1);
    QCOMPARE(list.removeAll({}, &error), ListFile::Removal::Failed);
    QCOMPARE(folder.read(u"CLASSES.txt"_s), w("CE1\r\n"));

    other.unlock();
    // Once the lock is released, the same ListFile object saves normally, so a failed attempt
    // leaves no state behind.
    QVERIFY2(list.saveMerged({u"CM2"_s}, &error), qPrintable(error));
    QCOMPARE(folder.read(u"CLASSES.txt"_s), w("CE1\r\nCM2\r\n"));
}

// A directory sits where the list should be. Reading fails, and every change to the list has to be
// refused rather than treat the list as empty.
void TestListFile::saveKeepsUnreadableList()
{
    TestFolder folder;
    // A folder in place of the list cannot be read (even by root); rewriting
    // from an empty reading would lose whatever the list held.
    QVERIFY(QDir(folder.path()).mkdir(u"CLASSES.txt"_s));
    QString error;
    // The error begins with the "cannot read" message, which keeps it apart from the refusals for
    // a list that is too big or full.
    QVERIFY(!ListFile::classes().saveMerged({u"CP"_s}, &error));
    QVERIFY2(error.startsWith(u"Impossible de lire la liste « CLASSES.txt »"_s), qPrintable(error));
    QCOMPARE(ListFile::classes().removeName(u"CP"_s, &error), -1);
    QVERIFY(QFileInfo(folder.filePath(u"CLASSES.txt"_s)).isDir());
}

// Reads wait on the same lock as saves. The fake clock lets the test measure that wait without
// really sleeping.
void TestListFile::readUnderTheLockAsItIsSaved()
{
    // A reader waits while another PC saves the list (on a share the list
    // can look missing meanwhile), then reads it all the same: that PC may
    // have stopped while holding its lock.
    TestFolder folder;
    folder.write(u"ELEVESCM1.txt"_s, w("Anne\r\nLéo\r\n"));
    FakeWaitClock clock;
    ListFile list = ListFile::pupils(u"CM1"_s);
    // From here on, load() waits through the fake clock instead of really sleeping.
    list.setWaitClock(&clock);
    {
        QLockFile otherPc(folder.filePath(u"ELEVESCM1.txt.lock"_s));
        QVERIFY(otherPc.lock());
        QCOMPARE(list.load(), (QStringList{u"Anne"_s, u"Léo"_s}));
        // The fake clock advanced past 1000000 by exactly ReadLock::timeoutMs, so the reader
        // waited out the full timeout and then read the file anyway.
        QCOMPARE(clock.now - 1000000, qint64(ReadLock::timeoutMs));
    }
    // Free: read at once, and nothing left behind.
    clock.sleeps = 0;
    QCOMPARE(list.load(), (QStringList{u"Anne"_s, u"Léo"_s}));
    QCOMPARE(clock.sleeps, 0);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"ELEVESCM1.txt"_s});
    // A reader working for this program's own holder does not wait for it.
    QString error;
    QStringList readWhileHeld;
    // underLock runs the callback while this ListFile holds the lock, and load() inside it reads
    // straight away instead of waiting for its own lock.
    QVERIFY(list.underLock(
        [&](QString *) {
            readWhileHeld = list.load();
            return true;
        },
        &error));
    QCOMPARE(readWhileHeld, (QStringList{u"Anne"_s, u"Léo"_s}));
    QCOMPARE(clock.sleeps, 0);
}

// Each row gives the file before, the name to remove, the line count removeName returns, and the
// file afterwards.
void TestListFile::removeName_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("held");
    QTest::addColumn<QByteArray>("after"); // null: file gone

    QTest::newRow("one of two") << w("L\xe9"
                                     "a\r\nPaul\r\n")
                                << u"Léa"_s << 2 << w("Paul\r\n");
    QTest::newRow("last pupil deletes the file") << w("L\xe9"
                                                      "a\r\n")
                                                 << u"Léa"_s << 1 << kMissing;
    // A file that held a single line is deleted whatever name is passed, including one it does not
    // contain.
    QTest::newRow("one line, other name: still deleted") << w("Paul\r\n") << u"Anne"_s << 1 << kMissing;
    QTest::newRow("one line without CR LF") << w("Paul") << u"Paul"_s << 1 << kMissing;
    // Only the exact spelling is removed. The lowercase version and the one with a trailing blank
    // stay.
    QTest::newRow("exact comparison") << w("cm1\r\nCM1\r\nCM1 \r\n") << u"CM1"_s << 3 << w("cm1\r\nCM1 \r\n");
    QTest::newRow("every duplicate goes") << w("Paul\r\nAnne\r\nPaul\r\n") << u"Paul"_s << 3 << w("Anne\r\n");
    QTest::newRow("order found is kept") << w("Zo\xe9\r\nAnne\r\nMarc\r\n") << u"Anne"_s << 3
                                         << w("Zo\xe9\r\nMarc\r\n");
    // Even with the name absent, the file is rewritten and the last line gets its CR LF.
    QTest::newRow("name absent") << w("Anne\r\nMarc") << u"Paul"_s << 2 << w("Anne\r\nMarc\r\n");
    // The file held two lines, so after every name is removed it stays as a zero-byte file rather
    // than being deleted.
    QTest::newRow("every name removed leaves an empty file") << w("Paul\r\nPaul\r\n") << u"Paul"_s << 2 << w("");
    QTest::newRow("missing file") << kMissing << u"Paul"_s << 0 << kMissing;
    // A zero-byte file counts 0 lines and is neither rewritten nor deleted.
    QTest::newRow("zero bytes left alone") << w("") << u"Paul"_s << 0 << w("");
}

// A successful removal has to leave the error string empty. The existence check is made whether or
// not the expected file is null.
void TestListFile::removeName()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(int, held);
    QFETCH(QByteArray, after);
    TestFolder folder;
    put(folder, u"ELEVESCM1.txt"_s, before);
    QString error;
    QCOMPARE(ListFile::pupils(u"CM1"_s).removeName(name, &error), held);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(folder.exists(u"ELEVESCM1.txt"_s), !after.isNull());
    if (!after.isNull())
        QCOMPARE(folder.read(u"ELEVESCM1.txt"_s), after);
}

// removeAll calls the callback for each line of the file in file order, then deletes the file once
// every call has succeeded.
void TestListFile::removeAll()
{
    TestFolder folder;
    // More names than the old 40-line table held: none may be skipped.
    QStringList pupils;
    for (int i = 1; i <= 45; ++i)
        pupils << u"Élève %1"_s.arg(i);
    // An empty line and a second Élève 1 are added at the end, so empty names and duplicates have
    // to be passed to the callback too.
    pupils << QString() << u"Élève 1"_s;
    folder.writeLines(u"ELEVESCM1.txt"_s, pupils);

    QStringList seen;
    QString error;
    const auto removal = ListFile::pupils(u"CM1"_s).removeAll(
        [&](const QString &name, QString *) {
            seen << name;
            return true;
        },
        &error);
    QCOMPARE(removal, ListFile::Removal::Removed);
    // The 47 names arrive exactly as written, including the empty one and the duplicate.
    QCOMPARE(seen, pupils);
    QVERIFY(!folder.exists(u"ELEVESCM1.txt"_s));
}

// Once a callback returns false, the text it set becomes the error and the list is left as it was.
void TestListFile::removeAllStopsWhenAResultCannotGo()
{
    TestFolder folder;
    folder.writeLines(u"ELEVESCM1.txt"_s, {u"Anne"_s, u"Paul"_s});
    QString error;
    const auto removal = ListFile::pupils(u"CM1"_s).removeAll(
        [](const QString &name, QString *why) {
            if (name == u"Paul"_s) {
                *why = u"Paul.txt est protégé"_s;
                return false;
            }
            return true;
        },
        &error);
    // The call for Anne succeeded, yet Anne stays in the file: the list is only changed once every
    // name has gone.
    QCOMPARE(removal, ListFile::Removal::Failed);
    QCOMPARE(error, u"Paul.txt est protégé"_s);
    QCOMPARE(folder.read(u"ELEVESCM1.txt"_s), w("Anne\r\nPaul\r\n"));
}

// With no list file, or a class name that cannot be a file, there is nothing to remove and the
// callback is never called.
void TestListFile::removeAllWithoutFile()
{
    TestFolder folder;
    bool called = false;
    QString error;
    const auto removal =
        ListFile::pupils(u"CM1"_s).removeAll([&](const QString &, QString *) { return called = true; }, &error);
    QCOMPARE(removal, ListFile::Removal::NoFile);
    QVERIFY(!called);
    // An empty callback is enough here because ELEVESCE1/CE2.txt is never opened.
    QCOMPARE(ListFile::pupils(u"CE1/CE2"_s).removeAll({}, &error), ListFile::Removal::NoFile);
}

// Two processes each add 25 names to one list at the same moment, and every name from both has to
// end up in the file.
void TestListFile::twoProcessesAddingAtOnceKeepEveryName()
{
    TestFolder folder;
    folder.writeLines(u"ELEVESCM1.txt"_s, {u"Zoé"_s});
    // Each process saves its names one dialog OK at a time, so without the
    // lock the two would overwrite each other's additions.
    QStringList first, second;
    // Numbers are padded to two digits, so the names sort as text in numeric order: A00 to A24.
    for (int i = 0; i < 25; ++i) {
        first << u"A%1"_s.arg(i, 2, 10, QLatin1Char('0'));
        second << u"B%1"_s.arg(i, 2, 10, QLatin1Char('0'));
    }
    QProcess one, two;
    // LISTFILE_ADDER is the helper program's path given at build time. It receives the folder, the
    // list name and the names to add.
    one.start(QStringLiteral(LISTFILE_ADDER), QStringList{folder.path(), u"ELEVESCM1.txt"_s} + first);
    two.start(QStringLiteral(LISTFILE_ADDER), QStringList{folder.path(), u"ELEVESCM1.txt"_s} + second);
    QVERIFY(one.waitForFinished(60000));
    QVERIFY(two.waitForFinished(60000));
    QCOMPARE(one.exitCode(), 0);
    QCOMPARE(two.exitCode(), 0);

    // Sorted ignoring case, A00 to A24 come first, then B00 to B24, then Zoé.
    const QStringList expected = first + second + QStringList{u"Zoé"_s};
    QCOMPARE(ListFile::pupils(u"CM1"_s).load(), expected);
}

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"

/*
 * Checks SafeSave, which writes a file's new content beside it under a temporary name before
 * putting it in place, and returns 0 or an errno code. The tests cover whole replacement, kept
 * permissions and symbolic links, refusal on a folder or a read-only mount, an uncommitted stage
 * that leaves the file as it was, and the removal of old temporaries at the next save. They also
 * cover how temporary names are recognised and the French texts fileerrors::reason gives for errno
 * codes. Folders come from TestFolder, and filesIn shows that no temporary stays behind.
 */
#include "ScratchMount.h"
#include "TestFolder.h"
#include "platform/FileErrors.h"
#include "platform/SafeSave.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Sets both the access and the modification time to secondsAgo seconds before now, in whole
// seconds; flags 0 follows a symbolic link, so its target is the file dated.
void dateFile(const QString &path, qint64 secondsAgo)
{
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time(nullptr) - secondsAgo;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Returns the permission bits along with the setuid, setgid and sticky bits, without the file
// type; if stat fails, the zeroed struct gives 0.
mode_t modeOf(const QString &path)
{
    struct stat st
    {
    };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Lists files, hidden ones included, sorted by name; folders such as ailleurs are left out, so
// only saved files and leftovers show.
QStringList filesIn(const QString &path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class TestSafeSave : public QObject
{
    Q_OBJECT
private slots:
    void replacesWhole();
    void keepsPermissionsAndLinks();
    void refusesWhatItMustNotReplace();
    void stagedButNotCommittedChangesNothing();
    void oldLeftoversGoAtTheNextSave();
    void temporaryNames_data();
    void temporaryNames();
    void systemErrorsInFrench_data();
    void systemErrorsInFrench();
};

void TestSafeSave::replacesWhole()
{
    TestFolder folder;
    // The bare name is expected to land in folder; 0 means success, any other value is an errno
    // code.
    QCOMPARE(SafeSave::replace(u"CLASSES.txt"_s, "CE1\r\n"), 0);
    QCOMPARE(folder.read(u"CLASSES.txt"_s), QByteArray("CE1\r\n"));
    QCOMPARE(SafeSave::replace(u"CLASSES.txt"_s, "CE1\r\nCM2\r\n"), 0);
    QCOMPARE(folder.read(u"CLASSES.txt"_s), QByteArray("CE1\r\nCM2\r\n"));
    // Empty content still replaces the file, leaving an empty one rather than the old text.
    QCOMPARE(SafeSave::replace(u"CLASSES.txt"_s, QByteArray()), 0);
    QCOMPARE(folder.read(u"CLASSES.txt"_s), QByteArray());
    // After three saves the folder holds only the file itself: no temporary name remains.
    QCOMPARE(filesIn(folder.path()), QStringList{u"CLASSES.txt"_s});
}

void TestSafeSave::keepsPermissionsAndLinks()
{
    TestFolder folder;
    folder.write(u"DEFAUT.txt"_s, "old\r\n");
    ::chmod(QFile::encodeName(folder.filePath(u"DEFAUT.txt"_s)).constData(), 0640);
    // The new content keeps the old file's 0640 mode instead of getting a mode of its own.
    QCOMPARE(SafeSave::replace(u"DEFAUT.txt"_s, "new\r\n"), 0);
    QCOMPARE(modeOf(folder.filePath(u"DEFAUT.txt"_s)), mode_t(0640));

    // A new file is readable by the other accounts of the classroom, as any
    // file the user creates (umask), not private like a temporary file.
    const mode_t mask = ::umask(022);
    QCOMPARE(SafeSave::replace(u"CLASSES.txt"_s, "CE1\r\n"), 0);
    ::umask(mask);
    // With umask 022 a new file gets 0666 & ~022 = 0644.
    QCOMPARE(modeOf(folder.filePath(u"CLASSES.txt"_s)), mode_t(0644));

    // A list the teacher keeps elsewhere and links into the folder stays linked.
    QVERIFY(QDir(folder.path()).mkdir(u"ailleurs"_s));
    folder.write(u"ailleurs/ELEVESCM1.txt"_s, "Anne\r\n");
    // The link target is relative, so it resolves from the folder that holds the link.
    QVERIFY(QFile::link(u"ailleurs/ELEVESCM1.txt"_s, folder.filePath(u"ELEVESCM1.txt"_s)));
    QCOMPARE(SafeSave::replace(u"ELEVESCM1.txt"_s, "Anne\r\nPaul\r\n"), 0);
    // The save writes through the link: the link remains and its target gets the new text.
    QVERIFY(QFileInfo(folder.filePath(u"ELEVESCM1.txt"_s)).isSymLink());
    QCOMPARE(folder.read(u"ailleurs/ELEVESCM1.txt"_s), QByteArray("Anne\r\nPaul\r\n"));
}

void TestSafeSave::refusesWhatItMustNotReplace()
{
    TestFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(u"CLASSES.txt"_s));
    // A folder under the file's name is refused with EISDIR and left in place.
    QCOMPARE(SafeSave::replace(u"CLASSES.txt"_s, "CE1\r\n"), EISDIR);
    QVERIFY(QFileInfo(folder.filePath(u"CLASSES.txt"_s)).isDir());

    const auto mount = ScratchMount::readOnlyTmpfs();
    // A read-only tmpfs may not be mountable on this machine; the rest is then skipped with the
    // reason.
    if (!mount->isMounted())
        QSKIP(qPrintable(mount->whyNot()));
    QCOMPARE(SafeSave::replace(mount->path() + u"/CLASSES.txt"_s, "CE1\r\n"), EROFS);
}

void TestSafeSave::stagedButNotCommittedChangesNothing()
{
    TestFolder folder;
    folder.write(u"Fichier1.txt"_s, "ba\r\n");
    {
        SafeSave save(u"Fichier1.txt"_s);
        // stage writes the temporary without replacing anything: the old text stays and a second
        // file appears beside it.
        QCOMPARE(save.stage("lo\r\n"), 0);
        QCOMPARE(folder.read(u"Fichier1.txt"_s), QByteArray("ba\r\n"));
        QCOMPARE(filesIn(folder.path()).size(), 2);
    }
    // Leaving the scope without committing removes the temporary and keeps the original.
    QCOMPARE(filesIn(folder.path()), QStringList{u"Fichier1.txt"_s});
}

void TestSafeSave::oldLeftoversGoAtTheNextSave()
{
    // Left by crashes in the middle of a save: two hours old, five minutes
    // old; a teacher's backup and a leftover of another list, both old.
    TestFolder folder;
    folder.write(u"CLASSES.txt"_s, "CE1\r\n");
    // Only the first name is both a temporary of CLASSES.txt and old: "recent" is five minutes
    // old, toolong7 has eight characters after the marker, backup lacks the marker, and the last
    // belongs to another file.
    const QStringList files{u"CLASSES.txt.~scriboline-Ab12Cd"_s, u"CLASSES.txt.~scriboline-recent"_s,
                            u"CLASSES.txt.backup"_s, u"CLASSES.txt.~scriboline-toolong7"_s,
                            u"ELEVESCM1.txt.~scriboline-Zz99zz"_s};
    for (const QString &name : files)
        folder.write(name, "x");
    dateFile(folder.filePath(files.at(0)), 7200);
    dateFile(folder.filePath(files.at(1)), 300);
    for (int i = 2; i < files.size(); ++i)
        dateFile(folder.filePath(files.at(i)), 7200);

    QCOMPARE(SafeSave::replace(u"CLASSES.txt"_s, "CE1\r\nCM2\r\n"), 0);
    // Every name but files.at(0) must remain, plus the saved file itself.
    QStringList expected = files.mid(1);
    expected << u"CLASSES.txt"_s;
    expected.sort();
    QCOMPARE(filesIn(folder.path()), expected);
}

void TestSafeSave::temporaryNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("ours") << u"CLASSES.txt.~scriboline-a1B2c3"_s << true;
    // The part before the marker must be exactly the file's own name; CLASSES.txt2 is another
    // file.
    QTest::newRow("another file's") << u"CLASSES.txt2.~scriboline-a1B2c3"_s << false;
    // After .~scriboline- exactly six letters or digits are needed; five, or a dot among them, do
    // not count.
    QTest::newRow("too short") << u"CLASSES.txt.~scriboline-a1B2c"_s << false;
    QTest::newRow("not letters") << u"CLASSES.txt.~scriboline-a1B2c."_s << false;
    QTest::newRow("Qt's own") << u"CLASSES.txt.Ab12Cd"_s << false;
    QTest::newRow("the file") << u"CLASSES.txt"_s << false;
}

void TestSafeSave::temporaryNames()
{
    QFETCH(QString, name);
    QFETCH(bool, temporary);
    QCOMPARE(SafeSave::isTemporaryOf(name, u"CLASSES.txt"_s), temporary);
}

void TestSafeSave::systemErrorsInFrench_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("ENOSPC") << ENOSPC << u"Le disque est plein."_s;
    // A full disk and an exceeded quota give the same text.
    QTest::newRow("EDQUOT") << EDQUOT << u"Le disque est plein."_s;
    QTest::newRow("EFBIG") << EFBIG << u"Le fichier est trop grand."_s;
    QTest::newRow("EACCES") << EACCES << u"Vous n'avez pas le droit d'écrire dans ce dossier."_s;
    QTest::newRow("EROFS") << EROFS << u"Le dossier est en lecture seule."_s;
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << u"Le nom du fichier est trop long."_s;
    QTest::newRow("ENOENT") << ENOENT << u"Le fichier est introuvable."_s;
    QTest::newRow("EBUSY") << EBUSY << u"Le fichier est utilisé par un autre ordinateur."_s;
    QTest::newRow("EIO") << EIO << u"Erreur de lecture ou d'écriture sur le disque ou le réseau."_s;
    // Codes without a text of their own get a generic one carrying the number.
    QTest::newRow("anything else") << ENOTSUP << u"Erreur système (n° %1)."_s.arg(ENOTSUP);
}

void TestSafeSave::systemErrorsInFrench()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QCOMPARE(fileerrors::reason(error), text);
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"

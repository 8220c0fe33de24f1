/*
 * Checks the reading of a mount table in the /proc/self/mountinfo format and the use made of it.
 * MountTable::unescape decodes octal escapes in path fields, and MountTable::parse turns text into
 * Mount entries while dropping malformed lines. mountOf finds the mount that holds a path, and
 * folderstorage maps a file system type to a Kind and a Kind to a warning. Most cases run against
 * the fixed classroomPc text; thisProcess reads the live table through ProcMountInfo.
 */
#include "platform/FolderStorage.h"
#include "platform/MountInfo.h"
#include "platform/MountTable.h"

#include <QDir>
#include <QtTest>

namespace {

// A classroom PC's /proc/self/mountinfo, shortened: the system disk, a class
// share through smbnetfs and a second one beside it, a gvfs mount with a
// propagation tag, the kernel's SMB client on a folder with a blank, a USB
// key, and a tmpfs stacked twice on one point.
const QByteArray classroomPc = "21 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n"
                               "47 21 0:42 / /mnt/ecole rw,nosuid,nodev - fuse.smbnetfs smbnetfs rw,user_id=0\n"
                               "48 21 0:43 / /mnt/ecole2 rw,nosuid,nodev - fuse.smbnetfs smbnetfs rw,user_id=0\n"
                               "49 21 0:44 / /run/user/1000/gvfs rw,nosuid,nodev,relatime shared:5 master:2 - "
                               "fuse.gvfsd-fuse gvfsd-fuse rw,user_id=1000,group_id=1000\n"
                               "50 21 0:45 / /srv/salle\\040info rw,relatime - cifs //serveur/classe rw,vers=3.1.1\n"
                               "51 21 8:17 / /media/prof/CLE\\040USB rw,nosuid - vfat /dev/sdb1 rw,fmask=0022\n"
                               "52 21 0:46 / /tmp/pile rw - tmpfs tmpfs rw\n"
                               "53 21 0:47 / /tmp/pile rw - ramfs ramfs rw\n";

} // namespace

class TestMountTable : public QObject
{
    Q_OBJECT
private slots:
    void unescape_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QByteArray("/mnt/ecole") << QStringLiteral("/mnt/ecole");
        // \040 is octal for a blank, the way mountinfo writes blanks inside paths.
        QTest::newRow("blank") << QByteArray("/media/CLE\\040USB") << QStringLiteral("/media/CLE USB");
        QTest::newRow("tab, line feed, backslash")
            << QByteArray("/a\\011b\\012c\\134d") << QStringLiteral("/a\tb\nc\\d");
        // Raw UTF-8 bytes and their octal escapes must give the same text, so decoded bytes are
        // read as UTF-8.
        QTest::newRow("UTF-8 bytes") << QByteArray("/srv/\xc3\xa9"
                                                   "cole")
                                     << QStringLiteral("/srv/école");
        QTest::newRow("escaped UTF-8 bytes") << QByteArray("/srv/\\303\\251cole") << QStringLiteral("/srv/école");
        // An escape needs a backslash followed by three octal digits; anything less, here or cut
        // off at the end of the field, is kept as written.
        QTest::newRow("backslash without digits") << QByteArray("/a\\b") << QStringLiteral("/a\\b");
        QTest::newRow("cut short at the end") << QByteArray("/a\\04") << QStringLiteral("/a\\04");
        // Octal 777 is 511, more than a byte holds, so it is kept literally too.
        QTest::newRow("not a byte") << QByteArray("/a\\777") << QStringLiteral("/a\\777");
    }
    void unescape()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, path);
        QCOMPARE(MountTable::unescape(field), path);
    }

    void parse()
    {
        const MountTable table = MountTable::parse(classroomPc);
        // All eight lines are valid, the two on /tmp/pile included, so none is merged or dropped.
        QCOMPARE(table.mounts().size(), 8);
        // Entry 3 carries two optional fields, shared:5 and master:2, before the "-" separator;
        // type and source must be read after that separator, not at fixed positions.
        const Mount gvfs = table.mounts().at(3);
        QCOMPARE(gvfs.mountPoint, QStringLiteral("/run/user/1000/gvfs"));
        QCOMPARE(gvfs.type, QStringLiteral("fuse.gvfsd-fuse"));
        QCOMPARE(gvfs.source, QStringLiteral("gvfsd-fuse"));
        const Mount cifs = table.mounts().at(4);
        // The mount point comes back unescaped; the source needs no decoding.
        QCOMPARE(cifs.mountPoint, QStringLiteral("/srv/salle info"));
        QCOMPARE(cifs.source, QStringLiteral("//serveur/classe"));
    }

    void malformedLinesSkipped_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines") << QByteArray("\n\n");
        QTest::newRow("no separator") << QByteArray("21 1 254:0 / / rw ext4 /dev/vda1 rw\n");
        QTest::newRow("nothing after the separator") << QByteArray("21 1 254:0 / / rw -\n");
        QTest::newRow("type but no source") << QByteArray("21 1 254:0 / / rw - ext4\n");
        // A "-" standing where the device number belongs must not be taken for the separator.
        QTest::newRow("separator among the fixed fields") << QByteArray("21 1 - / / rw ext4 /dev/vda1 rw\n");
        // Mount points must be absolute; a relative one rejects the line.
        QTest::newRow("relative mount point") << QByteArray("21 1 254:0 / mnt rw - ext4 /dev/vda1 rw\n");
        QTest::newRow("garbage") << QByteArray("\x01\xff\xfe garbage\n");
    }
    void malformedLinesSkipped()
    {
        QFETCH(QByteArray, text);
        // Each bad text is followed by the first line of classroomPc, the ext4 root, and exactly
        // that mount must remain, so the bad input neither makes an entry nor stops the parsing.
        const MountTable table = MountTable::parse(text + classroomPc.left(classroomPc.indexOf('\n') + 1));
        QCOMPARE(table.mounts().size(), 1);
        QCOMPARE(table.mounts().first().type, QStringLiteral("ext4"));
    }

    void mountOf_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mountPoint"); // empty: none
        QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
        QTest::newRow("home") << QStringLiteral("/home/prof/Scriboline") << QStringLiteral("/");
        QTest::newRow("share itself") << QStringLiteral("/mnt/ecole") << QStringLiteral("/mnt/ecole");
        // The longest mount point equal to the path, or to a leading run of its whole components,
        // is the one returned.
        QTest::newRow("inside the share")
            << QStringLiteral("/mnt/ecole/127.0.0.1/classe") << QStringLiteral("/mnt/ecole");
        QTest::newRow("a longer name is another mount")
            << QStringLiteral("/mnt/ecole2/classe") << QStringLiteral("/mnt/ecole2");
        // Matching stops at component boundaries: /mnt/ecoles is not inside /mnt/ecole, so it
        // falls back to the root.
        QTest::newRow("a name that only starts alike") << QStringLiteral("/mnt/ecoles") << QStringLiteral("/");
        QTest::newRow("gvfs share") << QStringLiteral("/run/user/1000/gvfs/smb-share:server=srv,share=classe")
                                    << QStringLiteral("/run/user/1000/gvfs");
        QTest::newRow("escaped blank") << QStringLiteral("/srv/salle info/CM1") << QStringLiteral("/srv/salle info");
        // Without its blank the path is not the cifs mount point, so / holds it.
        QTest::newRow("the blank matters") << QStringLiteral("/srv/salle") << QStringLiteral("/");
        QTest::newRow("USB key") << QStringLiteral("/media/prof/CLE USB") << QStringLiteral("/media/prof/CLE USB");
        // A relative path has no mount, and mountOf returns an empty optional.
        QTest::newRow("relative path") << QStringLiteral("Scriboline") << QString();
    }
    void mountOf()
    {
        QFETCH(QString, path);
        QFETCH(QString, mountPoint);
        const std::optional<Mount> mount = MountTable::parse(classroomPc).mountOf(path);
        QCOMPARE(mount ? mount->mountPoint : QString(), mountPoint);
    }

    void laterMountHidesEarlier()
    {
        // Two lines mount on /tmp/pile; the later one, ramfs, lies on top and must be chosen.
        const std::optional<Mount> mount = MountTable::parse(classroomPc).mountOf(QStringLiteral("/tmp/pile/x"));
        QVERIFY(mount);
        QCOMPARE(mount->type, QStringLiteral("ramfs"));
    }

    void kindOfType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<folderstorage::Kind>("kind");
        using K = folderstorage::Kind;
        QTest::newRow("ext4") << QStringLiteral("ext4") << K::LocalDisk;
        QTest::newRow("tmpfs") << QStringLiteral("tmpfs") << K::LocalDisk;
        QTest::newRow("smbnetfs") << QStringLiteral("fuse.smbnetfs") << K::Smbnetfs;
        QTest::newRow("gvfs") << QStringLiteral("fuse.gvfsd-fuse") << K::Gvfs;
        QTest::newRow("cifs") << QStringLiteral("cifs") << K::KernelSmb;
        QTest::newRow("smb3") << QStringLiteral("smb3") << K::KernelSmb;
        QTest::newRow("nfs4") << QStringLiteral("nfs4") << K::Nfs;
        QTest::newRow("vfat") << QStringLiteral("vfat") << K::RemovableDisk;
        QTest::newRow("exfat") << QStringLiteral("exfat") << K::RemovableDisk;
        // fuseblk names no driver, yet it is classed as a removable disk, the type ntfs-3g mounts
        // show.
        QTest::newRow("ntfs-3g") << QStringLiteral("fuseblk") << K::RemovableDisk;
        // A FUSE type not known by name is OtherFuse.
        QTest::newRow("sshfs") << QStringLiteral("fuse.sshfs") << K::OtherFuse;
        // Type names are compared without regard to case.
        QTest::newRow("upper case") << QStringLiteral("FUSE.SMBNETFS") << K::Smbnetfs;
        // An empty type falls back to LocalDisk, a kind that draws no warning.
        QTest::newRow("empty") << QString() << K::LocalDisk;
    }
    void kindOfType()
    {
        QFETCH(QString, type);
        QFETCH(folderstorage::Kind, kind);
        QCOMPARE(folderstorage::kindOfType(type), kind);
    }

    void kindOfFolder()
    {
        using K = folderstorage::Kind;
        // kindOf chains both steps: it parses the given table text, finds the mount of the path
        // and classifies that mount's type.
        QCOMPARE(folderstorage::kindOf(QStringLiteral("/mnt/ecole/127.0.0.1/classe"), classroomPc), K::Smbnetfs);
        QCOMPARE(folderstorage::kindOf(QStringLiteral("/home/prof/Scriboline"), classroomPc), K::LocalDisk);
        // An unreadable table says nothing: no warning.
        QCOMPARE(folderstorage::kindOf(QStringLiteral("/mnt/ecole"), QByteArray()), K::LocalDisk);
    }

    // Only the clients the probes caught losing saves are warned about.
    void warnings()
    {
        using K = folderstorage::Kind;
        // Smbnetfs is the only kind with a warning text; the loop checks that each other kind
        // gives an empty one.
        QVERIFY(!folderstorage::warning(K::Smbnetfs).isEmpty());
        // The lock and the appends hold through gvfs: nothing to warn of.
        for (K quiet : {K::LocalDisk, K::Gvfs, K::KernelSmb, K::Nfs, K::RemovableDisk, K::OtherFuse})
            QVERIFY(folderstorage::warning(quiet).isEmpty());
    }

    // The real table of this process holds the working directory.
    void thisProcess()
    {
        // The current path is absolute, so at least the root mount holds it on any system where
        // the table can be read.
        const MountTable table = MountTable::parse(ProcMountInfo().text());
        QVERIFY(!table.mounts().isEmpty());
        QVERIFY(table.mountOf(QDir::currentPath()));
        // /proc/self lies on the proc mount, so its type reads proc.
        QCOMPARE(table.mountOf(QStringLiteral("/proc/self"))->type, QStringLiteral("proc"));
    }
};

QTEST_GUILESS_MAIN(TestMountTable)
#include "tst_mounttable.moc"

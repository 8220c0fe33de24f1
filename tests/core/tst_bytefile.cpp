#include "core/ByteFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

// The byte-exact save of exports and undos, on a real full disk.
class TestByteFile : public QObject
{
    Q_OBJECT
private slots:
    void writesAndReadsBack()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(u"table.csv"_s);
        const QByteArray bytes("\xEF\xBB\xBF"
                               "a;b\r\n\x00\x81\n",
                               12);
        QString error;
        QVERIFY(bytefile::write(name, bytes, &error));
        const bytefile::Read read = bytefile::read(name);
        QVERIFY(read.exists && read.ok);
        QCOMPARE(read.bytes, bytes);
        QVERIFY(!bytefile::read(dir.filePath(u"absent"_s)).exists);
    }

    // A small tmpfs filled up: the save fails with a French message and the
    // old file stays byte for byte; no temporary file is left.
    void fullDiskLeavesTheOldFile()
    {
        if (geteuid() != 0)
            QSKIP("needs root to mount a small tmpfs");
        QTemporaryDir dir;
        if (QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s, dir.path()}) != 0)
            QSKIP("mounting a tmpfs is not allowed here");
        const QString name = dir.filePath(u"Résultats CM1.csv"_s);
        const QByteArray old(1000, 'a');
        QString error;
        const bool wroteOld = bytefile::write(name, old, &error);
        const bool wroteBig = bytefile::write(name, QByteArray(200 * 1024, 'b'), &error);
        const QByteArray after = bytefile::read(name).bytes;
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QProcess::execute(u"umount"_s, {dir.path()});
        QVERIFY(wroteOld);
        QVERIFY(!wroteBig);
        QVERIFY2(error.startsWith(u"Impossible d'enregistrer le fichier « "_s), qPrintable(error));
        QCOMPARE(after, old);
        QCOMPARE(left, QStringList{u"Résultats CM1.csv"_s});
    }
};

QTEST_GUILESS_MAIN(TestByteFile)
#include "tst_bytefile.moc"

#include "ScratchMount.h"
#include "core/ByteFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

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
        const bytefile::Read read = bytefile::read(name, 1024);
        QVERIFY(read.exists && read.ok);
        QCOMPARE(read.bytes, bytes);
        QVERIFY(!bytefile::read(dir.filePath(u"absent"_s), 1024).exists);
        const bytefile::Read small = bytefile::read(name, 11);
        QVERIFY(small.exists && !small.ok && small.tooLarge);
    }

    // A pipe chosen in place of a file (an import) must not hang the
    // program: it is refused at once, as a folder is.
    void pipeAndFolderAreRefused()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(u"eleves.csv"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        for (const QString &name : {pipe, dir.path()}) {
            const bytefile::Read read = bytefile::read(name, 1024);
            QVERIFY(read.exists);
            QVERIFY(!read.ok);
            QVERIFY2(read.error.startsWith(u"Impossible de lire le fichier"_s), qPrintable(read.error));
        }
    }

    // A small tmpfs filled up: the save fails with a French message and the
    // old file stays byte for byte; no temporary file is left.
    void fullDiskLeavesTheOldFile()
    {
        const auto disk = ScratchMount::tmpfs(64);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->whyNot()));
        const QString name = disk->path() + u"/Résultats CM1.csv"_s;
        const QByteArray old(1000, 'a');
        QString error;
        const bool wroteOld = bytefile::write(name, old, &error);
        const bool wroteBig = bytefile::write(name, QByteArray(200 * 1024, 'b'), &error);
        const QByteArray after = bytefile::read(name, 1024 * 1024).bytes;
        const QStringList left = QDir(disk->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY(wroteOld);
        QVERIFY(!wroteBig);
        QVERIFY2(error.startsWith(u"Impossible d'enregistrer le fichier « "_s), qPrintable(error));
        QCOMPARE(after, old);
        QCOMPARE(left, QStringList{u"Résultats CM1.csv"_s});
    }
};

QTEST_GUILESS_MAIN(TestByteFile)
#include "tst_bytefile.moc"

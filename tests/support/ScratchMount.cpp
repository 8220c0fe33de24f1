/*
 * Mounts a scratch file system for one test inside a private temporary folder and unmounts it in
 * the destructor. Each factory first creates the "mnt" subfolder, so path() exists even when
 * mounting is refused. It then stores in m_whyNot the first reason it stopped: not root, a missing
 * device or program, or a failed command. run() runs the outside tools and waits for them, while
 * waitUntil() polls the kernel's mount table. fat() needs that polling because fusefat mounts from
 * a process of its own.
 */
#include "ScratchMount.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

bool isRoot()
{
    return ::geteuid() == 0;
}

// The mount points listed by the kernel; a test polls them after fusefat,
// which mounts in a process of its own.
bool listedAsMounted(const QString &path)
{
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    // The mount table lists resolved paths, so the path is made canonical before comparing. For a
    // folder that does not exist the canonical path is empty and no line matches.
    const QByteArray wanted = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        // Each line reads "device mountpoint type options …", so the second field is the mount
        // point. The empty piece after the final newline has one field and is skipped.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 1 && fields.at(1) == wanted)
            return true;
    }
    return false;
}

} // namespace

bool ScratchMount::run(const QString &program, const QStringList &arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        m_whyNot = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.start(found, arguments);
    // Waits at most 30 s. A timeout, a crash or a nonzero exit code all count as failure, and the
    // tool's standard error becomes the reason.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_whyNot = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

bool ScratchMount::waitUntil(bool mounted)
{
    // A real outside process: poll, with a bound.
    QDeadlineTimer deadline(10000);
    // Checks every 20 ms for at most 10 s, and returns false if the table still disagrees when the
    // time runs out.
    while (listedAsMounted(path()) != mounted) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

std::unique_ptr<ScratchMount> ScratchMount::tmpfs(int kib)
{
    std::unique_ptr<ScratchMount> m(new ScratchMount);
    QDir(m->m_dir.path()).mkdir(QStringLiteral("mnt"));
    if (!isRoot()) {
        m->m_whyNot = QStringLiteral("mounting a tmpfs needs root");
        return m;
    }
    m->m_mounted =
        m->run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                         QStringLiteral("size=%1k").arg(kib), QStringLiteral("tmpfs"), m->path()});
    return m;
}

std::unique_ptr<ScratchMount> ScratchMount::readOnlyTmpfs()
{
    std::unique_ptr<ScratchMount> m(new ScratchMount);
    QDir(m->m_dir.path()).mkdir(QStringLiteral("mnt"));
    if (!isRoot()) {
        m->m_whyNot = QStringLiteral("mounting a tmpfs needs root");
        return m;
    }
    m->m_mounted = m->run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("ro,size=64k"), QStringLiteral("tmpfs"), m->path()});
    return m;
}

std::unique_ptr<ScratchMount> ScratchMount::fat(int mib)
{
    std::unique_ptr<ScratchMount> m(new ScratchMount);
    QDir(m->m_dir.path()).mkdir(QStringLiteral("mnt"));
    if (!isRoot()) {
        m->m_whyNot = QStringLiteral("fusefat needs root here");
        return m;
    }
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        m->m_whyNot = QStringLiteral("/dev/fuse is missing");
        return m;
    }
    const QString image = m->m_dir.filePath(QStringLiteral("fat.img"));
    QFile file(image);
    // The image is a file of mib MiB; for example, 8 gives 8 × 1024 × 1024 = 8388608 bytes. The
    // qint64 cast keeps the product out of int range.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(mib) * 1024 * 1024)) {
        m->m_whyNot = QStringLiteral("cannot create the FAT image");
        return m;
    }
    file.close();
    if (!m->run(QStringLiteral("mkfs.vfat"), {image}))
        return m;
    if (!m->run(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), image, m->path()}))
        return m;
    // Makes the destructor unmount with fusermount rather than umount.
    m->m_fuse = true;
    m->m_mounted = m->waitUntil(true);
    if (!m->m_mounted)
        m->m_whyNot = QStringLiteral("fusefat did not mount the image");
    return m;
}

ScratchMount::~ScratchMount()
{
    if (!m_mounted)
        return;
    // A process whose current folder lies inside the mount keeps it busy, so the current folder
    // moves to the parent temporary folder first.
    if (QDir::currentPath().startsWith(path()))
        QDir::setCurrent(m_dir.path());
    if (m_fuse)
        run(QStringLiteral("fusermount"), {QStringLiteral("-u"), path()});
    else
        run(QStringLiteral("umount"), {path()});
    // Waits for the mount to leave the table before the member QTemporaryDir, destroyed after this
    // body, removes the folders.
    waitUntil(false);
}

bool ScratchMount::remount(bool readOnly)
{
    return run(QStringLiteral("mount"),
               {QStringLiteral("-o"), readOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"), path()});
}

qint64 ScratchMount::fill(const QString &name) const
{
    // Returns 0 if the file cannot be opened.
    QFile filler(QDir(path()).filePath(name));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 0;
    const QByteArray block(4096, 'x');
    qint64 total = 0;
    for (;;) {
        // Unbuffered writes reach the file system block by block, so the loop stops at the first
        // write that returns 0 or -1. A partial last block still adds its bytes to the total.
        const qint64 written = filler.write(block);
        if (written <= 0)
            break;
        total += written;
    }
    return total;
}

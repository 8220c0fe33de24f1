#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A file system mounted for one test in a folder of its own, unmounted when
// the object goes: a small tmpfs (a disk that fills up), a read-only tmpfs,
// or a FAT image through fusefat (case-insensitive, like a USB key or a
// school share). Mounting needs root (the tests run as root, so does CI),
// and FAT needs /dev/fuse and the dosfstools and fusefat packages; when one
// is missing, isMounted() is false and whyNot() says why, for QSKIP.
class ScratchMount
{
public:
    static std::unique_ptr<ScratchMount> tmpfs(int kib);
    static std::unique_ptr<ScratchMount> readOnlyTmpfs();
    static std::unique_ptr<ScratchMount> fat(int mib);
    ~ScratchMount();

    bool isMounted() const { return m_mounted; }
    QString whyNot() const { return m_whyNot; }
    QString path() const { return m_dir.filePath(QStringLiteral("mnt")); }

    // Writes a file until the file system is full; returns the bytes written.
    qint64 fill(const QString &name) const;
    // Mounts the tmpfs again read-only (its files stay) or read-write.
    bool remount(bool readOnly);

private:
    ScratchMount() = default;
    bool run(const QString &program, const QStringList &arguments);
    bool waitUntil(bool mounted);

    QTemporaryDir m_dir;
    bool m_mounted = false;
    bool m_fuse = false;
    QString m_whyNot;
};

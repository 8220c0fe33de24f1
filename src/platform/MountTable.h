#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One mounted file system: where it is and what it is.
struct Mount
{
    QString mountPoint;
    QString type;   // "ext4", "fuse.smbnetfs", "fuse.gvfsd-fuse", "cifs", "vfat", "fuseblk"...
    QString source; // "/dev/sda1", "//serveur/classe", "smbnetfs"...
};

// The file systems this process sees, as Linux lists them in
// /proc/self/mountinfo: one mount a line, "ID PARENT MAJ:MIN ROOT POINT
// OPTIONS [TAGS...] - TYPE SOURCE OPTIONS", with a blank, tab, line feed or
// backslash inside a path written as \040, \011, \012 or \134.
class MountTable
{
public:
    // Lines without that layout are skipped.
    static MountTable parse(const QByteArray &mountInfo);

    const QList<Mount> &mounts() const { return m_mounts; }

    // The mount that holds path, an absolute path without symbolic links
    // (QDir::currentPath() gives one): the one whose mount point is the
    // longest leading folder of path; of two mounts on one point, the later,
    // which hides the earlier.
    std::optional<Mount> mountOf(const QString &path) const;

    // A path field as the kernel wrote it ("/media/CLE\040USB") as a path.
    static QString unescape(const QByteArray &field);

private:
    QList<Mount> m_mounts;
};

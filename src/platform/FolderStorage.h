#pragma once

#include <QString>

// What holds the class folder, told from the type of its mount, and what the
// teacher is told about it when the folder is opened.
namespace folderstorage {

enum class Kind {
    LocalDisk,     // a disk of this PC, or any type not listed below
    Smbnetfs,      // fuse.smbnetfs: a Windows (SMB) share mounted by smbnetfs
    Gvfs,          // fuse.gvfsd-fuse: a share opened in the file manager (GNOME's gvfs)
    KernelSmb,     // cifs, smb3: the kernel's own SMB client
    Nfs,           // nfs, nfs4
    RemovableDisk, // vfat, exfat, msdos, fuseblk (NTFS): a USB key or disk
    OtherFuse      // another userspace file system (fuse.*)
};

Kind kindOfType(const QString &mountType);

// The kind of storage that holds folder (an absolute path without symbolic
// links), from the text of /proc/self/mountinfo; LocalDisk when no mount
// listed there holds it.
Kind kindOf(const QString &folder, const QByteArray &mountInfo);

// The warning for a class folder on storage that the share probes
// (tests/share/PROBES.md) show refusing saves for a while after an error
// (smbnetfs); empty for the others, gvfs included since the program's lock
// and appends hold there.
QString warning(Kind kind);

} // namespace folderstorage

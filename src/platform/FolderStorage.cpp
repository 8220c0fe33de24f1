/*
 * Maps the mount type found in the mount table to a storage kind, and maps a kind to the warning
 * shown for it. kindOf() finds the mount that holds a folder and classifies that mount's type.
 */
#include "FolderStorage.h"

#include "Messages.h"
#include "MountTable.h"

namespace folderstorage {

Kind kindOfType(const QString &mountType)
{
    // The type is lowercased first, so "CIFS" matches "cifs". The named fuse types are tested
    // before the generic fuse.* test, which would otherwise take them all.
    const QString type = mountType.toLower();
    if (type == QLatin1String("fuse.smbnetfs"))
        return Kind::Smbnetfs;
    if (type == QLatin1String("fuse.gvfsd-fuse"))
        return Kind::Gvfs;
    if (type == QLatin1String("cifs") || type == QLatin1String("smb3") || type == QLatin1String("smbfs"))
        return Kind::KernelSmb;
    if (type == QLatin1String("nfs") || type == QLatin1String("nfs4"))
        return Kind::Nfs;
    if (type == QLatin1String("vfat") || type == QLatin1String("msdos") || type == QLatin1String("exfat")
        || type == QLatin1String("fuseblk") || type == QLatin1String("fuse.exfat") || type == QLatin1String("ntfs")
        || type == QLatin1String("ntfs3"))
        return Kind::RemovableDisk;
    if (type.startsWith(QLatin1String("fuse.")) || type == QLatin1String("fuse"))
        return Kind::OtherFuse;
    return Kind::LocalDisk;
}

Kind kindOf(const QString &folder, const QByteArray &mountInfo)
{
    const std::optional<Mount> mount = MountTable::parse(mountInfo).mountOf(folder);
    // A folder under no listed mount counts as a local disk.
    return mount ? kindOfType(mount->type) : Kind::LocalDisk;
}

QString warning(Kind kind)
{
    switch (kind) {
    case Kind::Smbnetfs:
        return messages::folderOnSmbnetfs();
    default:
        return {};
    }
}

} // namespace folderstorage

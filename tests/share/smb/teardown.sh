#!/bin/bash
# Undoes setup.sh's running parts: gvfs "PCs", smbnetfs mounts, smbd, the tmpfs. Files and the scribsmb user stay.
cd /tmp/smb
for n in 1 2; do [ -f gvfs/pc$n/dbus.pid ] && ./gvfs-pc.sh stop $n; done
./umount-client.sh /tmp/smb/mnt; ./umount-client.sh /tmp/smb/mnt2
for pidf in smbnetfs.*.pid; do   # more smbnetfs "PCs" mounted by hand (mount-client.sh /tmp/smb/NAME)
  [ -f "$pidf" ] || continue
  name=${pidf#smbnetfs.}; ./umount-client.sh "/tmp/smb/${name%.pid}"
done
./stop-server.sh
mountpoint -q export/full && umount export/full
mountpoint -q localfull && umount localfull
mount | grep -E 'smbnetfs|gvfsd-fuse|/tmp/smb' || echo "nothing of /tmp/smb mounted"

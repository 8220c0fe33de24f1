#!/bin/bash
# Repeats the whole set-up: packages, Samba user, export folders (one on a 256 KiB tmpfs), smbd on 127.0.0.1,
# two smbnetfs mounts (/tmp/smb/mnt, /tmp/smb/mnt2 = two "PCs") and, with GVFS=1, two gvfs-fuse "PCs".
# smb.conf and home/.smb/{smbnetfs.conf,smb.conf} in /tmp/smb are the configs used.
set -eu
cd /tmp/smb
chmod 755 /tmp/smb
# smbnetfs ignores the password of a config file that others may read (git keeps no such mode)
chmod 700 home home/.smb home-shortneg home-shortneg/.smb; chmod 600 home/.smb/smbnetfs.conf home-shortneg/.smb/smbnetfs.conf
[ -e /dev/fuse ] || { echo "no /dev/fuse: no userspace mount possible here"; exit 2; }
bash ./teardown.sh >/dev/null 2>&1 || true   # what a crashed run left behind
dpkg -s samba smbclient smbnetfs fuse3 iproute2 >/dev/null 2>&1 || { apt-get update; DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends samba smbclient smbnetfs fuse3 iproute2 faketime strace; }
[ -n "${GVFS:-}" ] && ! dpkg -s gvfs-fuse gvfs-backends dbus-daemon libglib2.0-bin >/dev/null 2>&1 && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends gvfs-fuse gvfs-backends dbus-daemon libglib2.0-bin
# where the package started Debian's own server (a systemd host), it would hold port 445
command -v systemctl >/dev/null && systemctl disable --now smbd nmbd >/dev/null 2>&1 || true
id scribsmb >/dev/null 2>&1 || useradd -M -d /nonexistent -s /usr/sbin/nologin scribsmb
mkdir -p var/{lock,state,cache,private,pid,ncalrpc,log} export/{classe,full,ro,roshare}
chown scribsmb: export/classe export/full
chown root:root export/ro; chmod 755 export/ro; [ -f export/ro/ro.txt ] || printf 'Zo\xe9\r\n' > export/ro/ro.txt
[ -f export/roshare/ro.txt ] || printf 'Zo\xe9\r\n' > export/roshare/ro.txt
mountpoint -q export/full || { mount -t tmpfs -o size=256k,mode=0755 tmpfs export/full; chown scribsmb: export/full; }
pdbedit -s /tmp/smb/smb.conf -L 2>/dev/null | grep -q '^scribsmb:' || (echo scribpw; echo scribpw) | smbpasswd -c /tmp/smb/smb.conf -s -a scribsmb
./start-server.sh
./mount-client.sh /tmp/smb/mnt >/dev/null
./mount-client.sh /tmp/smb/mnt2 >/dev/null
if [ -n "${GVFS:-}" ]; then ./gvfs-pc.sh start 1; ./gvfs-pc.sh start 2; fi
mount | grep -E 'smbnetfs|gvfsd-fuse'

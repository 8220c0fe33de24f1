#!/bin/bash
# Mounts the share through smbnetfs (FUSE) at ${1:-/tmp/smb/mnt}; the class folder is then MNT/127.0.0.1/classe.
# SMBNETFS_HOME chooses another client configuration (home-shortneg/). PID of the smbnetfs daemon in /tmp/smb/smbnetfs.<mnt-basename>.pid
set -eu
mnt=${1:-/tmp/smb/mnt}
mkdir -p "$mnt"
export HOME=${SMBNETFS_HOME:-/tmp/smb/home}   # its .smb/ holds the client's configuration
nohup smbnetfs "$mnt" -f ${SMBNETFS_OPTS:-} >/tmp/smb/var/log/smbnetfs.$(basename "$mnt").stdout 2>&1 &
echo $! > /tmp/smb/smbnetfs.$(basename "$mnt").pid
for _ in $(seq 50); do mountpoint -q "$mnt" && break; sleep 0.1; done
mountpoint "$mnt"
ls -la "$mnt/127.0.0.1/classe"

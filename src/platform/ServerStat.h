#pragma once

#include <QByteArray>

#include <sys/stat.h>

// Type, size and date of a file as the file server has them now. A share
// client may answer from what it heard up to a second ago (another PC may
// have written since), and dates a file this PC has just made with this
// PC's own clock. On a local disk this is a plain stat.
//
// fd >= 0: that open file; else path (native), a symbolic link itself.
// Fills st_mode, st_size and st_mtim only. 0 or errno.
int statOnServer(int fd, const QByteArray &path, struct stat *st);

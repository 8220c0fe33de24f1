#pragma once

#include <QByteArray>

// The seam to the system's list of mounted file systems, so that tests can
// put the class folder on any kind of storage.
class MountInfo
{
public:
    virtual ~MountInfo() = default;
    // The text of /proc/self/mountinfo (see MountTable); empty when unknown.
    virtual QByteArray text() const = 0;
};

class ProcMountInfo : public MountInfo
{
public:
    QByteArray text() const override;
};

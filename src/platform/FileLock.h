#pragma once

#include "WaitClock.h"

#include <QByteArray>
#include <QString>

// The lock every writer of a shared class folder takes before it reads and
// rewrites (or appends to) one file: an entry "<file>.lock" beside it.
//
// - Taking it is one atomic step (createEntry(), the only place that knows
//   how), so that of several PCs only one can hold it.
// - The entry holds its owner (process, program, host, boot, time, a random
//   token) in the layout older copies of the program (QLockFile) read, so old
//   and new copies share a folder; it is written once and is only informative.
// - A lock is stale when its date is more than staleAfterMs old on the
//   folder's own clock: the date the file system gives a file written there
//   just now, never this PC's clock, so PCs whose clocks disagree never take a
//   lock that is alive. A lock dated in the future (a clock ahead of the
//   folder's set its date) cannot be aged by its date: it is stale once it
//   has been seen unchanged for staleAfterMs.
// - A stale lock is taken over by renaming it to a name of our own first
//   (only one of several PCs can win that rename), checking that the entry
//   renamed is the stale one, then deleting it. A live lock is never removed.
// - A save takes milliseconds; a holder that works longer calls refresh().
class FileLock
{
public:
    enum class Outcome {
        Taken,
        Busy,  // another PC holds it (and it is not stale)
        Failed // the entry could not be created: errorNumber() says why
    };

    static constexpr int staleAfterMs = 10000;
    // Dates on FAT keys are kept to 2 s; a lock this far ahead of the
    // folder's clock is "dated in the future".
    static constexpr int futureToleranceMs = 3000;

    // file: the file the lock protects; the lock is file + ".lock".
    // clock: nullptr for the system's monotonic clock.
    explicit FileLock(const QString &file, WaitClock *clock = nullptr);
    ~FileLock(); // releases a lock still held
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    static QString suffix(); // ".lock"
    QString lockPath() const { return m_lockPath; }

    // Tries until timeoutMs have passed on the wait clock.
    Outcome lock(int timeoutMs);
    int errorNumber() const { return m_error; }
    bool isLocked() const { return m_locked; }
    // True while the entry is still the one this object created: a holder
    // checks it just before it replaces its file.
    bool isStillOurs() const;
    // Dates the entry now, so that a long piece of work never looks stale.
    void refresh();
    // Deletes the entry, if it is still ours.
    void unlock();

    void setStaleAfter(int milliseconds) { m_staleAfterMs = milliseconds; }

    // What tells one lock entry from the next that takes its place.
    struct Entry
    {
        qint64 mtimeNs = 0;
        qint64 size = 0;
        bool operator==(const Entry &o) const { return mtimeNs == o.mtimeNs && size == o.size; }
        bool operator!=(const Entry &o) const { return !(*this == o); }
    };

private:
    // The one atomic step: creates the entry, failing with EEXIST when it is
    // there already. A plain file created with O_EXCL.
    int createEntry();
    QByteArray ownerInfo() const;
    bool statEntry(const QString &path, Entry *entry, int *error) const;
    // "Now" on the folder's clock, in ns: measured once per lock() by writing
    // a file beside the lock, then carried on with the wait clock.
    bool folderNow(qint64 *nowNs, int *error);
    bool isStale(const Entry &entry, qint64 nowNs);
    bool takeOver(const Entry &stale);
    void removeOldRmlock(qint64 nowNs);

    QString m_file;
    QString m_lockPath;
    WaitClock *m_clock;
    int m_staleAfterMs = staleAfterMs;
    int m_error = 0;
    bool m_locked = false;
    QByteArray m_info; // what this object wrote into its entry
    bool m_infoWritten = false;
    bool m_haveFolderClock = false;
    qint64 m_folderClockNs = 0;   // the folder's date of the probe file
    qint64 m_folderClockAtMs = 0; // wait clock when it was written
};

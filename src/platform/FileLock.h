#pragma once

#include "WaitClock.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The lock every writer of a shared class folder takes before it reads and
// rewrites (or appends to) one file: a folder "<file>.lock" beside it, which
// holds one owner file. Readers take it too, so that they never see a file
// while another PC replaces it.
//
// Built on what a school's network share (SMB, through any client) keeps
// atomic between two PCs: renaming a folder onto a name that exists fails.
// - Taking it: a folder of our own ("<file>.lock.~scriboline-XXXXXX") gets
//   its owner file ("owner-<host>-<process>-<random>": host, process, time;
//   informative only, written once and never kept open), then is renamed to
//   "<file>.lock". Exactly one of several PCs wins that rename; the lock
//   never exists without its owner file. A plain file created with O_EXCL
//   is not exclusive between two PCs on some clients.
// - Through smbnetfs, renaming folders while other processes delete in them
//   can hang the mount for good (its FUSE library's path locks deadlock), so
//   there the folder is made in place with mkdir(), which that client keeps
//   exclusive, and then gets its owner file. Both make the same lock: PCs
//   mounting one share in different ways respect each other's. A folder
//   seen without its owner file is aged by its own date; a PC that finds
//   another owner file beside its own in the lock it just took backs off.
// - A lock is stale when its owner file is more than staleAfterMs old on the
//   folder's own clock: the date the file system gives a file written there
//   just now, never this PC's clock, so PCs whose clocks disagree never take
//   a lock that is alive. A lock dated in the future (a PC whose clock is
//   ahead of the folder's dated it) is stale once it has been seen unchanged
//   for staleAfterMs.
// - A stale lock is cleared by deleting its owner file by name, then its
//   folder (refused while another owner is inside), and then raced for as a
//   free lock. It is never renamed away: on a share, two PCs can both
//   "succeed" in renaming one entry.
// - A plain file "<file>.lock" left by an older copy of the program (its
//   QLockFile) is respected while fresh and deleted, with its ".rmlock"
//   leftovers, once stale. An older copy meeting our folder cannot delete it
//   and waits.
// - A save takes milliseconds; a holder that works longer calls refresh(),
//   which rewrites its owner file (a date set with utime() would be this
//   PC's clock, or none, on a share).
// - A share answers "busy" and even "input/output error" to a PC that races
//   for a lock being released: every such answer is tried again, with short
//   pauses, until the time given to lock() has passed.
class FileLock
{
public:
    enum class Outcome {
        Taken,
        Busy,  // another PC holds it (and it is not stale)
        Failed // the lock could not be made: errorNumber() says why
    };

    static constexpr int staleAfterMs = 10000;
    // How long a writer waits for another PC's lock before it says the file
    // is busy. On a share, several PCs saving at once wait a few seconds (one
    // client refuses every call of a PC for 3 s after an I/O error).
    static constexpr int waitMs = 8000;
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

    // How the lock folder is put in place.
    enum class Method {
        RenameFolder, // made beside, then renamed onto the lock name
        MakeFolder    // made in place
    };
    // The method for the file system that holds file (from the mount table,
    // once per folder). setMethod() chooses another.
    static Method methodFor(const QString &file);
    void setMethod(Method method) { m_method = method; }

    // Tries until timeoutMs have passed on the wait clock.
    Outcome lock(int timeoutMs);
    int errorNumber() const { return m_error; }
    bool isLocked() const { return m_locked; }
    // True while the lock is still the one this object took: a holder checks
    // it just before it replaces its file.
    bool isStillOurs() const;
    // Dates the lock now, so that a long piece of work never looks stale.
    void refresh();
    // Releases the lock, if it is still ours.
    void unlock();

    // Takes the lock, or says in French why it could not be had: the file
    // is being saved on another PC, or the lock could not be made.
    bool take(int timeoutMs, QString *error);

    // True while a FileLock of this program holds file's lock: a reader
    // working for that holder reads without waiting for it.
    static bool isHeldHere(const QString &file);

    // What a lock looks like from outside: what tells it from the next one
    // that takes its place, and how to clear it once it is stale.
    struct Holder
    {
        enum class Kind {
            Owned,    // our kind: a folder holding owner files
            Empty,    // a folder whose owner file is gone (being released, or a crash)
            OlderCopy // a plain file
        };
        Kind kind = Kind::Owned;
        QList<QByteArray> owners; // owner file names (Owned)
        qint64 mtimeNs = 0;       // the newest date of the lock
        qint64 size = 0;
        bool operator==(const Holder &o) const
        {
            return kind == o.kind && owners == o.owners && mtimeNs == o.mtimeNs && size == o.size;
        }
        bool operator!=(const Holder &o) const { return !(*this == o); }
    };

private:
    // Puts our lock in place: 0, or the answer of the file system, with
    // *final telling whether trying again can help.
    int claim(bool *final);
    // RenameFolder: makes our folder with its owner file, once per lock().
    int prepare();
    int claimByRename(bool *final);
    int claimByMkdir(bool *final);
    int writeOwnerFile(const QByteArray &path);
    // True when the lock folder holds our owner file and nothing else.
    bool aloneInLock() const;
    void discardPrepared();
    // askServer: dates asked of the file server rather than this mount's.
    int lookAtHolder(Holder *holder, bool askServer) const;
    void clear(const Holder &stale, qint64 nowNs);
    QByteArray ownerInfo() const;
    // "Now" on the folder's clock, in ns: measured once per lock() by writing
    // a file beside the lock, then carried on with the wait clock.
    bool folderNow(qint64 *nowNs, int *error);
    // May replace *holder by what the server says of it.
    bool isStale(Holder *holder, qint64 nowNs);
    QString ownerPath() const;

    QString m_file;
    QString m_lockPath;
    WaitClock *m_clock;
    Method m_method;
    int m_error = 0;
    bool m_locked = false;
    QString m_prepared;          // our folder, not yet renamed
    bool m_preparedOnce = false; // our folder could be made here
    QByteArray m_ownerName;      // our owner file's name
    bool m_haveFolderClock = false;
    qint64 m_folderClockNs = 0;   // the folder's date of the probe file
    qint64 m_folderClockAtMs = 0; // wait clock when it was written
};

// Holds a file's lock while the file is read, as its writers hold it while
// they replace it: on a share, a file that another PC is replacing can look
// missing for a moment. Where the lock cannot be had (a read-only folder, a
// lock this program holds already, a PC that stopped while holding it), the
// file is read all the same.
class ReadLock
{
public:
    static constexpr int timeoutMs = 1000;
    explicit ReadLock(const QString &file, WaitClock *clock = nullptr);
    ~ReadLock();
    ReadLock(const ReadLock &) = delete;
    ReadLock &operator=(const ReadLock &) = delete;

private:
    std::unique_ptr<FileLock> m_lock;
};

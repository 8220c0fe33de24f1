#pragma once

#include "platform/FileLock.h"

#include <QString>
#include <QStringList>

#include <functional>

// CLASSES.txt and the pupil list files "ELEVES" + class + ".txt": one name a
// line, verbatim (no trimming, case kept), written in Windows-1252 with CR
// LF; a list a teacher saved in UTF-8 is read as such and written back in
// Windows-1252.
//
// Several classroom PCs may share one folder, so every read-and-write runs
// under the list's lock ("<list>.lock", platform/FileLock) and re-reads the
// file under that lock: a name added or removed on another PC since the list
// was shown is never lost or brought back. A lock that cannot be had within
// its lock timeout (FileLock::waitMs unless set) is an error with a French
// message; nothing is written.
//
// A list is read up to storagelimits::lists (thousands of names); a larger
// one is refused with a message and never rewritten.
class ListFile
{
public:
    explicit ListFile(QString fileName);
    static ListFile classes();                        // CLASSES.txt
    static ListFile pupils(const QString &className); // ELEVES<class>.txt

    QString fileName() const { return m_fileName; }
    bool exists() const;
    // False when the file name could reach outside the working folder (a
    // hand-edited class name such as "CE1/CE2"): every operation then fails
    // or reads nothing.
    bool hasSafeName() const;

    // The names in file order. A missing, zero-byte, unreadable or unsafely
    // named file gives an empty list and no error. Read under the list's lock
    // (platform/ReadLock): on a share, a list that another PC is replacing
    // can look missing for a moment.
    QStringList load() const;
    // The same; *error tells why a list that exists could not be read.
    QStringList load(QString *error) const;

    // The save of a dialog's accepted OK. Under the lock, re-reads the file,
    // puts its lines in the dialogs' order (a hand-edited list comes out
    // sorted, its duplicates and blank lines kept) and inserts each of
    // addedNames (the names added during this opening of the dialog) in its
    // sorted place, unless the file already holds it; the whole file is
    // rewritten atomically. The file is created when missing; it is not
    // touched when nothing would change.
    // An added name that differs from a name of the file only in case is
    // refused (both would use one file on a USB key or a share). In a folder
    // where no lock can be created (read-only), a save with nothing to
    // write still succeeds.
    bool saveMerged(const QStringList &addedNames, QString *error) const;

    // The save of a dialog's OK for the name chosen: as saveMerged(), after
    // checking under the lock that chosen is still in the file (or among the
    // names added). A name removed meanwhile on another PC is NameGone, with
    // *error saying so, and nothing is written.
    enum class ChoiceSave {
        Saved,
        NameGone,
        Failed
    };
    ChoiceSave saveChoice(const QStringList &addedNames, const QString &chosen, QString *error) const;

    // Removes every line equal to name (exact comparison), keeping the order
    // of the others. Returns how many lines the file held before (0 for a
    // missing or zero-byte file, which is left alone), or -1 with *error set.
    // A file that held exactly one line is deleted, whatever that line was:
    // a caller removing a pupil then removes the class from CLASSES.txt.
    int removeName(const QString &name, QString *error) const;

    // Whole-class removal of a pupil list. Under the lock: reads the names,
    // calls eachName(name, error) for every line in file order (the caller
    // deletes the pupil's result file there; returning false stops with the
    // list untouched), then deletes the list file.
    enum class Removal {
        NoFile,
        Removed,
        Failed
    };
    Removal removeAll(const std::function<bool(const QString &name, QString *error)> &eachName, QString *error) const;

    // Runs work(error) while holding the list's lock, for a change that
    // spans this list and other files (the work reads and writes the list
    // itself, and may take the lock of another list). Fails with *error set,
    // without calling work, when the lock cannot be had.
    bool underLock(const std::function<bool(QString *error)> &work, QString *error) const;

    // The dialogs' order: alphabetical without regard to case (French
    // collation, so "Élodie" sorts beside "Emma"). Names equal in that order
    // keep their insertion order.
    static bool sortsBefore(const QString &a, const QString &b);
    // Sorts a whole list in that order; names equal in it keep their order.
    static void sortNames(QStringList *names);
    // Inserts name before the first entry that sorts after it; returns its
    // index. Works on an unsorted list too (hand-edited files).
    static qsizetype insertSorted(QStringList *list, const QString &name);

    void setLockTimeout(int milliseconds) { m_lockTimeoutMs = milliseconds; }
    // The clock the lock waits by (nullptr: the system's).
    void setWaitClock(WaitClock *clock) { m_clock = clock; }

private:
    ChoiceSave save(const QStringList &addedNames, const QString *chosen, QString *error) const;

    QString m_fileName;
    int m_lockTimeoutMs = FileLock::waitMs;
    WaitClock *m_clock = nullptr;
};

#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>

// Replaces one file whole, so that it is always the old file or the new one,
// byte for byte, never a mix and never less. The new bytes go to a temporary
// file beside the target ("CLASSES.txt.~scriboline-XXXXXX"); every write,
// the sync and the close are checked, and only then is the temporary file
// renamed over the target with ::rename(). On any failure the temporary file
// is removed and the target is not touched.
//
// A crash between the two steps can still leave a temporary file behind. The
// marker tells it from a teacher's own "CLASSES.txt.backup"; the next save of
// the same target removes those that are more than an hour old, measured on
// the folder's own clock (the date the file system gives the file just
// written), never on this PC's clock. Nothing else is ever deleted.
//
// Every failure is an errno value (0 for success): see platform/FileErrors
// for its French text.
class SafeSave
{
public:
    explicit SafeSave(const QString &path);
    ~SafeSave(); // a staged file that was not committed is removed
    SafeSave(const SafeSave &) = delete;
    SafeSave &operator=(const SafeSave &) = delete;

    // Writes bytes to a new temporary file and syncs it. The file keeps the
    // permissions of the target it replaces.
    int stage(const QByteArray &bytes);
    // Renames the staged file over the target.
    int commit();
    // Removes the staged file (also done by the destructor).
    void discard();

    // stage() then commit().
    static int replace(const QString &path, const QByteArray &bytes);

    // ".~scriboline-": what every temporary file of the program has between
    // its target's name and its random part.
    static QString marker();
    static constexpr int randomLength = 6;
    // The most bytes a temporary file adds to its target's name.
    static int suffixBytes() { return int(marker().toUtf8().size()) + randomLength; }
    // True when fileName (a bare name) is a temporary file of targetName.
    static bool isTemporaryOf(const QString &fileName, const QString &targetName);
    static constexpr int leftoverAgeSeconds = 3600;

    // A new name for a temporary entry of path: path + marker() + random.
    static QString temporaryName(const QString &path);
    // Creates a new empty temporary file beside path (O_EXCL, permissions as
    // for a new file), open for writing. Returns 0 or errno.
    static int createTemporary(const QString &path, QString *temporaryPath, int *fd);
    // Writes every byte, going on after short writes. 0 or errno.
    static int writeAll(int fd, const QByteArray &bytes);

    // Removes the temporary files of path whose date is more than
    // leftoverAgeSeconds before now, a date on the folder's own clock.
    static void removeOldLeftovers(const QString &path, const timespec &now);

private:
    QString m_target;
    QString m_temporary;
    bool m_staged = false;
    timespec m_written{}; // the staged file's date: "now" on the folder's clock
};

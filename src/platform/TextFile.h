#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class FileLock;

// How the bytes of a file were read. Files are always written in
// Windows-1252; teachers' text editors may have saved a list in UTF-8.
enum class TextEncoding {
    Windows1252,
    Utf8
};

// How much of a file a reader takes before it refuses it with a message:
// limits no real class reaches, so that a huge or absurd file never freezes
// a window (core/StorageLimits holds each file's).
struct ReadLimits
{
    qint64 maxBytes = 0;
    int maxLines = 0;
    int maxLineLength = 0; // in characters
};

// The program's text files: Windows-1252 bytes and CR LF line ends when
// written; when read, UTF-8 (with or without its byte order mark) is
// recognised, and CR LF, LF (CR in a file without any LF) or no final
// terminator end a line.
// Files are named by bare name, relative to the working directory, unless a
// path is given.
//
// Every writer reports failures (with a French message for the "Erreur" box)
// instead of swallowing them; nothing is ever written as "?".
struct TextLines
{
    bool exists = false; // false: no file of that name (not an error)
    bool ok = false;     // the file existed and was read completely
    QStringList lines;
    QString error;       // set when exists && !ok
    int errorNumber = 0; // the errno behind error, when a system call failed
    TextEncoding encoding = TextEncoding::Windows1252;
    QByteArray bytes; // the file as it was read
};

class TextFile
{
public:
    static bool exists(const QString &name);

    // Limits large enough for every file of the program.
    static ReadLimits defaultLimits();

    static TextLines readLines(const QString &name);
    static TextLines readLines(const QString &name, const ReadLimits &limits);
    static bool readText(const QString &name, QString *text, QString *error);
    static bool readText(const QString &name, const ReadLimits &limits, QString *text, QString *error);

    // Whole-file rewrite through SafeSave: the file is the old one or the
    // new one, never shorter or mixed. With heldLock, the save is given up
    // (and reported as another PC's) if the lock stopped being ours.
    static bool rewrite(const QString &name, const QStringList &lines, QString *error,
                        const FileLock *heldLock = nullptr);

    // Appends one line (plus CR LF) at the end of the file, creating it if
    // needed. The caller holds the file's lock. A failed or short write is
    // cut back to where the file ended, and a file created for it is removed.
    // Where the file system will not lengthen a file in place (fusefat,
    // some network clients), the file is rewritten whole through SafeSave.
    static bool appendLine(const QString &name, const QString &line, QString *error);

    // Deleting a missing file is not an error.
    static bool remove(const QString &name, QString *error);

    // Pure helpers, so formats can be tested in memory.
    static TextEncoding detectEncoding(const QByteArray &bytes);
    static QString decode(const QByteArray &bytes, TextEncoding *encoding = nullptr);
    static QStringList splitLines(const QByteArray &bytes, TextEncoding *encoding = nullptr);
    static bool joinLines(const QStringList &lines, QByteArray *bytes, QString *error);
    // The index of the first line Windows-1252 cannot hold, or -1.
    static int firstUnencodableLine(const QStringList &lines);

    static QString unencodableMessage(const QString &character);
    // "La ligne N du fichier « name » contient le caractère ..."
    static QString unencodableLineMessage(const QString &name, const QStringList &lines, int index);

    // A whole file's bytes, at most maxBytes: never blocks on a pipe, and
    // refuses a folder or anything else that is not a plain file.
    struct RawRead
    {
        bool exists = false;
        QByteArray bytes;
        int errorNumber = 0; // errno, see platform/FileErrors
        bool tooLarge = false;
    };
    static RawRead readBytes(const QString &name, qint64 maxBytes);
};

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's text files: Windows-1252 bytes, CR LF line ends when written,
// CR LF, LF or no final terminator accepted when read. Files are named by
// bare name, relative to the working directory, unless a path is given.
//
// Every writer reports failures (with a French message for the "Erreur" box)
// instead of swallowing them; nothing is ever written as "?".
struct TextLines
{
    bool exists = false; // false: no file of that name (not an error)
    bool ok = false;     // the file existed and was read completely
    QStringList lines;
    QString error; // set when exists && !ok
};

class TextFile
{
public:
    static bool exists(const QString &name);

    static TextLines readLines(const QString &name);
    static bool readText(const QString &name, QString *text, QString *error);

    // Whole-file rewrite: written to a temporary file beside the target, then
    // renamed over it, so a crash or a full disk leaves the old file or the
    // new one, never a truncated one.
    static bool rewrite(const QString &name, const QStringList &lines, QString *error);

    // Appends one line (plus CR LF) in a single write; creates the file if needed.
    static bool appendLine(const QString &name, const QString &line, QString *error);

    // Deleting a missing file is not an error.
    static bool remove(const QString &name, QString *error);

    // Pure helpers, so formats can be tested in memory.
    static QStringList splitLines(const QByteArray &bytes);
    static bool joinLines(const QStringList &lines, QByteArray *bytes, QString *error);

    static QString unencodableMessage(const QString &character);
};

#pragma once

#include <QByteArray>
#include <QString>

// Whole files as bytes, for what is not one of the program's Windows-1252
// text files (an exported table) or must come back exactly as it was (the
// undo of a change).
namespace bytefile {

struct Read
{
    bool exists = false;
    bool ok = false; // the file existed and was read completely
    bool tooLarge = false;
    QByteArray bytes;
    QString error; // set when exists && !ok
};
// At most maxBytes; a pipe or a folder in place of the file is an error.
Read read(const QString &name, qint64 maxBytes);

// Written through SafeSave: a full disk or a crash leaves the old file or the
// new one, never a shorter one.
bool write(const QString &name, const QByteArray &bytes, QString *error);

} // namespace bytefile

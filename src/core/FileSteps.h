#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file operations a change of several files is made of (FileChange).
// The program uses this class as it is; a test derives from it to make any
// one step fail and checks that every file comes back as it was.
class FileSteps
{
public:
    virtual ~FileSteps() = default;

    // Never replaces an existing file.
    virtual bool rename(const QString &from, const QString &to, QString *error);
    // One of the program's text files, through the lists' safe save.
    virtual bool rewrite(const QString &name, const QStringList &lines, QString *error);
    virtual bool remove(const QString &name, QString *error);
    // Puts a file back byte for byte (undo).
    virtual bool restore(const QString &name, const QByteArray &bytes, QString *error);
};

#pragma once

#include "TestFolder.h"

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QStringList>

// Every file of a folder with its bytes, so a scenario checks all of them
// (a lock or temporary file left behind shows up too).
using Files = QMap<QString, QByteArray>;

inline Files folderFiles(const TestFolder &folder)
{
    Files files;
    for (const QString &name : QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        files.insert(name, folder.read(name));
    return files;
}

inline void writeFiles(const TestFolder &folder, const Files &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        folder.write(it.key(), it.value());
}

// files with one file replaced, or removed when bytes is null.
inline Files with(Files files, const QString &name, const QByteArray &bytes)
{
    if (bytes.isNull())
        files.remove(name);
    else
        files.insert(name, bytes);
    return files;
}

inline QByteArray lines(const QStringList &names)
{
    return TestFolder::crlf(names);
}

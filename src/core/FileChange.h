#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class FileSteps;

// A change of several files made whole or not at all: each step first
// records how to undo itself, and rollBack() undoes the steps taken in
// reverse order, so a failure at any step leaves every file as it was. The
// caller holds the locks of the lists it changes for the whole change.
class FileChange
{
public:
    explicit FileChange(FileSteps &steps);
    // A change left without commit() is rolled back.
    ~FileChange();
    FileChange(const FileChange &) = delete;
    FileChange &operator=(const FileChange &) = delete;

    bool rename(const QString &from, const QString &to, QString *error);
    bool rewrite(const QString &name, const QStringList &lines, QString *error);
    // A missing file is nothing to remove.
    bool remove(const QString &name, QString *error);

    void commit();
    // Returns false when an undo failed as well; *error then names the file
    // that could not be put back.
    bool rollBack(QString *error = nullptr);

private:
    struct Undo
    {
        enum class Kind {
            RenameBack,
            Restore,
            Remove
        } kind;
        QString name;  // the file as the change left it
        QString other; // RenameBack: its name before
        QByteArray bytes;
    };
    bool snapshot(const QString &name, QList<Undo> *undo, QString *error) const;

    FileSteps &m_steps;
    QList<Undo> m_undo;
    bool m_done = false;
};

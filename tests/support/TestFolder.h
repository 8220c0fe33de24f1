#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh working directory for one test: the program opens its files by
// bare name, so the test makes this folder current and restores the old one.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Writes raw bytes (so fixtures show exactly what lands on disk).
    void write(const QString &name, const QByteArray &bytes) const;
    // Writes lines in Windows-1252, each followed by CR LF.
    void writeLines(const QString &name, const QStringList &lines) const;
    QByteArray read(const QString &name) const;
    bool exists(const QString &name) const;

    // Lines as bytes: "CM1\r\nCE2\r\n" from {"CM1", "CE2"} in Windows-1252.
    static QByteArray crlf(const QStringList &lines);

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

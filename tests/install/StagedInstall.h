#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The project installed with "cmake --install" into a temporary DESTDIR,
// and a way to run the tools that check it.
class StagedInstall
{
public:
    struct Run
    {
        bool finished = false;
        int exitCode = -1;
        QString output; // stdout and stderr together, for failure messages
    };

    StagedInstall(const QString &buildDir, const QString &prefix);

    bool ok() const { return m_ok; }
    QString log() const { return m_log; }
    // The prefix as it lies inside the staging folder.
    QString root() const { return m_root; }
    QString path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    // Every regular file and symbolic link under root(), relative to it.
    QStringList files() const;

    // Runs a program to its end, or stops it after timeoutMs.
    static Run run(const QString &program, const QStringList &arguments,
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                   int timeoutMs = 60000);
    // A gzip file's content, decompressed.
    static QByteArray gunzip(const QString &file);

private:
    QTemporaryDir m_destDir;
    QString m_root;
    QString m_log;
    bool m_ok = false;
};

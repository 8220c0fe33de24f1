/*
 * Stages an install of a build tree with cmake --install under a temporary DESTDIR and records
 * whether it succeeded together with its output. It also offers static helpers that run a program
 * with a timeout and decompress a gzip file. The constructor runs the install once; files() then
 * walks the staged prefix, and run() serves both the install itself and the tests that call other
 * tools.
 */
#include "StagedInstall.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>

StagedInstall::StagedInstall(const QString &buildDir, const QString &prefix)
{
    // DESTDIR is placed in front of the absolute prefix, so a temporary folder /tmp/x and the
    // prefix /opt/p give the staged root /tmp/x/opt/p.
    m_root = m_destDir.path() + prefix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), m_destDir.path());
    const Run install = run(QStringLiteral(SCRIBOLINE_CMAKE_COMMAND),
                            {QStringLiteral("--install"), buildDir, QStringLiteral("--prefix"), prefix}, environment);
    m_log = install.output;
    // ok needs all three: the temporary folder must exist, the install must finish within the
    // timeout, and it must exit with 0.
    m_ok = m_destDir.isValid() && install.finished && install.exitCode == 0;
}

QStringList StagedInstall::files() const
{
    QStringList found;
    // Hidden is included, so a stray dot file under the root also appears in the list.
    QDirIterator it(m_root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir root(m_root);
    while (it.hasNext())
        found << root.relativeFilePath(it.next());
    found.sort();
    return found;
}

StagedInstall::Run StagedInstall::run(const QString &program, const QStringList &arguments,
                                      const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForStarted(timeoutMs)) {
        result.output = program + QStringLiteral(": ") + process.errorString();
        return result;
    }
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(timeoutMs);
    }
    // A crash or a kill reports -1 instead of an exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

QByteArray StagedInstall::gunzip(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), file});
    // On a timeout or a non-zero exit the result is empty, which callers then treat as empty text.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

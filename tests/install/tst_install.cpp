/*
 * Checks the staged install of the project file by file, then runs the installed launcher from
 * copies of the staged tree. initTestCase stages the install once into m_install, and every test
 * reads from it. expectedFiles() is the single list behind both the per-file checks and the exact
 * comparison of the whole set, so any newly installed file has to be added there. Each launcher
 * test builds its own sandbox, runs the launcher with a minimal environment and then reads the
 * stub's report to learn the folder the program started in and the arguments it received.
 */
#include "StagedInstall.h"
#include "core/MenuTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Installs the project into a temporary DESTDIR under an unusual prefix,
// checks every installed file and runs the installed launcher, with a stub
// in place of the program, against temporary home and class folders.
class tst_install : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void installedFile_data();
    void installedFile();
    void nothingElseInstalled();
    void tenListsShipped();
    void validators_data();
    void validators();
    void desktopEntryNamesInstalledFiles();
    void versionInDocuments_data();
    void versionInDocuments();
    void teacherDocumentsNameWhatTheyMust_data();
    void teacherDocumentsNameWhatTheyMust();

    void launcherPreparesFolder_data();
    void launcherPreparesFolder();
    void launcherPassesArguments_data();
    void launcherPassesArguments();
    void launcherRefuses_data();
    void launcherRefuses();

private:
    struct Expected
    {
        QString path;   // relative to the prefix
        QString source; // file it must equal, or empty
        // The executable flag is compared both ways, so a data file with an execute bit fails just
        // as a program without one does.
        bool executable;
        // Installing a program rewrites its library search path in place,
        // so only its size and kind stay those of the built one.
        bool rewritten = false;
    };
    // Each path is relative to the prefix. Icon sizes, word lists and the checker tool are added
    // according to the sources and the build.
    QList<Expected> expectedFiles() const;
    // Returns the Fichier*.txt names in the source data folder, sorted by name.
    QStringList shippedLists() const;
    // A copy of the staged tree elsewhere, whose program only reports the
    // folder it was started in, its argument count and its arguments, one a line.
    QString relocatedTreeWithStub(const QString &sandbox, const QString &report) const;
    StagedInstall::Run runLauncher(const QString &launcher, const QStringList &arguments,
                                   const QMap<QString, QString> &environment) const;

    static QString sourceDir() { return QStringLiteral(SCRIBOLINE_SOURCE_DIR); }
    static QByteArray readAll(const QString &file);

    std::unique_ptr<StagedInstall> m_install;
};

namespace {

const QString prefix = QStringLiteral("/opt/scriboline-test");
const QString appId = QStringLiteral("org.scriboline.Scriboline");
const QString bindir = QStringLiteral(SCRIBOLINE_INSTALL_BINDIR);
const QString datadir = QStringLiteral(SCRIBOLINE_INSTALL_DATADIR);
const QString libexecdir = QStringLiteral(SCRIBOLINE_INSTALL_LIBEXECDIR);
const QString mandir = QStringLiteral(SCRIBOLINE_INSTALL_MANDIR);
// This marker tells a data row to leave a variable out of the environment, unlike an empty string,
// which sets the variable to empty.
const QString unset = QStringLiteral("<unset>");

QString launcherPath()
{
    return bindir + QStringLiteral("/scriboline");
}
QString listsPath()
{
    return datadir + QStringLiteral("/scriboline");
}

} // namespace

QByteArray tst_install::readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tst_install::initTestCase()
{
    // Every test relies on this one install; if it fails, the cmake log becomes the failure
    // message and QtTest skips the remaining tests.
    m_install = std::make_unique<StagedInstall>(QStringLiteral(SCRIBOLINE_BINARY_DIR), prefix);
    QVERIFY2(m_install->ok(), qPrintable(m_install->log()));
}

QStringList tst_install::shippedLists() const
{
    // Only names matching Fichier*.txt count, so other files in the data folder are neither
    // expected in the install nor copied by the launcher.
    return QDir(sourceDir() + QStringLiteral("/data"))
        .entryList({QStringLiteral("Fichier*.txt")}, QDir::Files, QDir::Name);
}

QList<tst_install::Expected> tst_install::expectedFiles() const
{
    const QString doc = datadir + QStringLiteral("/doc/scriboline/");
    const QString icons = datadir + QStringLiteral("/icons/hicolor/");
    const QString assets = sourceDir() + QStringLiteral("/assets/icons/");
    // An entry with no source is only checked for existence, non-zero size, read permission for
    // others and the right executable state.
    QList<Expected> files{
        {launcherPath(), {}, true},
        {libexecdir + QStringLiteral("/scriboline/scriboline"), QStringLiteral(SCRIBOLINE_PROGRAM), true, true},
        {datadir + QStringLiteral("/applications/") + appId + QStringLiteral(".desktop"), {}, false},
        {datadir + QStringLiteral("/metainfo/") + appId + QStringLiteral(".metainfo.xml"), {}, false},
        {icons + QStringLiteral("scalable/apps/scriboline.svg"), assets + QStringLiteral("scriboline.svg"), false},
        {mandir + QStringLiteral("/man1/scriboline.1.gz"), {}, false},
        {mandir + QStringLiteral("/fr/man1/scriboline.1.gz"), {}, false},
        {doc + QStringLiteral("guide-enseignant.md"), sourceDir() + QStringLiteral("/docs/guide-enseignant.md"), false},
        {doc + QStringLiteral("copyright"), sourceDir() + QStringLiteral("/packaging/copyright"), false},
        {doc + QStringLiteral("changelog.gz"), {}, false},
    };
    // Every size folder under assets/icons/hicolor adds one PNG, so a new icon size is picked up
    // without changing this list.
    const QStringList sizes = QDir(assets + QStringLiteral("hicolor")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &size : sizes) {
        const QString png = size + QStringLiteral("/apps/scriboline.png");
        files.append({icons + png, assets + QStringLiteral("hicolor/") + png, false});
    }
    for (const QString &list : shippedLists())
        files.append({listsPath() + QLatin1Char('/') + list, sourceDir() + QStringLiteral("/data/") + list, false});
    // If the build has no checker, these two files are not expected, and installing them anyway
    // would make nothingElseInstalled fail.
    if (SCRIBOLINE_HAS_CHECKER) {
        files.append({bindir + QStringLiteral("/scriboline-check-lists"), {}, true});
        files.append({mandir + QStringLiteral("/man1/scriboline-check-lists.1.gz"), {}, false});
    }
    return files;
}

void tst_install::installedFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("rewritten");
    for (const Expected &file : expectedFiles())
        QTest::newRow(qPrintable(file.path)) << file.path << file.source << file.executable << file.rewritten;
}

void tst_install::installedFile()
{
    QFETCH(QString, path);
    QFETCH(QString, source);
    QFETCH(bool, executable);
    QFETCH(bool, rewritten);

    const QFileInfo info(m_install->path(path));
    QVERIFY2(info.isFile(), "not installed");
    QVERIFY(info.size() > 0);
    // Every installed file must be readable by other users.
    QVERIFY(info.permissions() & QFile::ReadOther);
    QCOMPARE(info.isExecutable(), executable);
    if (rewritten) {
        // The file must start with the standard ELF magic bytes, 0x7f followed by "ELF".
        QVERIFY(readAll(info.filePath())
                    .startsWith("\x7f"
                                "ELF"));
        QCOMPARE(info.size(), QFileInfo(source).size());
    } else if (!source.isEmpty()) {
        // The file must match its source byte for byte; a file that cannot be read becomes an
        // empty array and fails unless the source also reads empty.
        QVERIFY2(readAll(info.filePath()) == readAll(source), qPrintable(QStringLiteral("differs from ") + source));
    }
}

void tst_install::nothingElseInstalled()
{
    QStringList expected;
    for (const Expected &file : expectedFiles())
        expected << file.path;
    expected.sort();
    // Both lists are sorted, so any missing or extra file, hidden ones included, shows up as a
    // list difference.
    QCOMPARE(m_install->files(), expected);
}

void tst_install::tenListsShipped()
{
    QStringList ten;
    for (int level = 1; level <= 10; ++level)
        ten << QStringLiteral("Fichier%1.txt").arg(level);
    ten.sort();
    // This fails if the installed lists are not exactly these ten, whatever shippedLists() finds
    // in the sources.
    QCOMPARE(QDir(m_install->path(listsPath())).entryList(QDir::Files, QDir::Name), ten);
}

void tst_install::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("target"); // relative to the prefix
    QTest::addColumn<QString>("package");

    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList()
                                   << datadir + QStringLiteral("/applications/") + appId + QStringLiteral(".desktop")
                                   << QStringLiteral("desktop-file-utils");
    QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
                              << datadir + QStringLiteral("/metainfo/") + appId + QStringLiteral(".metainfo.xml")
                              << QStringLiteral("appstream");
    // The whole tree: also finds the desktop entry that the metainfo names.
    QTest::newRow("metainfo with its desktop entry")
        << QStringLiteral("appstreamcli") << QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net")}
        << QString() << QStringLiteral("appstream");
}

void tst_install::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    QFETCH(QString, target);
    QFETCH(QString, package);

    // A missing validator makes the test fail with the name of the package to install instead of
    // being skipped.
    QVERIFY2(!QStandardPaths::findExecutable(program).isEmpty(),
             qPrintable(program + QStringLiteral(" missing: apt-get install ") + package));
    // options is the row's fetched copy, so appending the target leaves the data untouched; an
    // empty target makes path() return the staged root plus a slash, which is what validate-tree
    // checks.
    const StagedInstall::Run run = StagedInstall::run(program, options << m_install->path(target));
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));
    // desktop-file-validate passes with hints; any line it prints is one.
    if (program == QLatin1String("desktop-file-validate"))
        QVERIFY2(run.output.trimmed().isEmpty(), qPrintable(run.output));
}

void tst_install::desktopEntryNamesInstalledFiles()
{
    QSettings entry(m_install->path(datadir + QStringLiteral("/applications/") + appId + QStringLiteral(".desktop")),
                    QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    // The menu runs the launcher on the PATH, never the program itself.
    QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QFileInfo(launcherPath()).fileName());
    // The Icon name must match both the scalable SVG and the 48x48 PNG in the staged tree.
    const QString icon = entry.value(QStringLiteral("Icon")).toString();
    QVERIFY(QFileInfo::exists(
        m_install->path(datadir + QStringLiteral("/icons/hicolor/scalable/apps/") + icon + QStringLiteral(".svg"))));
    QVERIFY(QFileInfo::exists(
        m_install->path(datadir + QStringLiteral("/icons/hicolor/48x48/apps/") + icon + QStringLiteral(".png"))));
    // Categories is split on semicolons, the separator of desktop entry lists, and must contain
    // Education.
    QVERIFY(entry.value(QStringLiteral("Categories"))
                .toString()
                .split(QLatin1Char(';'))
                .contains(QStringLiteral("Education")));
}

void tst_install::versionInDocuments_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("gzipped");
    QTest::addColumn<QString>("pattern");

    // Each pattern captures the version in group 1. MultilineOption lets ^ match at the start of
    // any line, such as the changelog's first line or a manual page's .TH line.
    QTest::newRow("changelog") << datadir + QStringLiteral("/doc/scriboline/changelog.gz") << true
                               << QStringLiteral("^scriboline \\((.+?)\\)");
    QTest::newRow("metainfo, latest release")
        << datadir + QStringLiteral("/metainfo/") + appId + QStringLiteral(".metainfo.xml") << false
        << QStringLiteral("<release version=\"(.+?)\"");
    QTest::newRow("manual page") << mandir + QStringLiteral("/man1/scriboline.1.gz") << true
                                 << QStringLiteral("^\\.TH .*\"Scriboline (.+?)\"");
    QTest::newRow("French manual page") << mandir + QStringLiteral("/fr/man1/scriboline.1.gz") << true
                                        << QStringLiteral("^\\.TH .*\"Scriboline (.+?)\"");
}

void tst_install::versionInDocuments()
{
    QFETCH(QString, file);
    QFETCH(bool, gzipped);
    QFETCH(QString, pattern);

    const QString path = m_install->path(file);
    // If gunzip fails, the text is empty and the test fails with "no version found".
    const QString text = QString::fromUtf8(gzipped ? StagedInstall::gunzip(path) : readAll(path));
    const QRegularExpressionMatch match = QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text);
    QVERIFY2(match.hasMatch(), "no version found");
    // All four documents must carry the same version as SCRIBOLINE_VERSION as it was compiled into
    // this test.
    QCOMPARE(match.captured(1), QStringLiteral(SCRIBOLINE_VERSION));
}

// The guide and the French manual page say what a teacher must know: the
// default password, where it is kept and how to protect it, how to lock,
// and each class tool by its menu caption.
void tst_install::teacherDocumentsNameWhatTheyMust_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("gzipped");
    QTest::addColumn<QStringList>("phrases");
    QStringList common{QStringLiteral("KT47MWXZ"), QStringLiteral("scriboline.ini"),
                       QStringLiteral("/etc/xdg/Scriboline/Scriboline.conf"),
                       QStringLiteral("Verrouiller les commandes de l'enseignant"), QStringLiteral("SCRIBOLINE_DIR")};
    QStringList guide = common;
    // Captions come from the menu table with '&' removed, so renaming one of these menu entries
    // breaks this test until the guide uses the new caption.
    for (const MenuId id : {MenuId::ImportPupils, MenuId::RenamePupil, MenuId::RemovePupil, MenuId::ExportResults,
                            MenuId::ChangePassword, MenuId::SetDefaultPupil})
        guide << QString::fromUtf8(menus::entry(id).caption).remove(QLatin1Char('&'));
    guide << QStringLiteral("Quiconque peut supprimer `scriboline.ini` remet en service le mot de passe")
          << QStringLiteral("élève par défaut") << QStringLiteral("clé USB")
          << QStringLiteral("Faire passer Léa en CM1 avec ses résultats");
    QTest::newRow("guide") << datadir + QStringLiteral("/doc/scriboline/guide-enseignant.md") << false << guide;
    // Appending to common here does not affect guide, which was copied from common before, so only
    // the manual page row gets the extra name.
    QTest::newRow("French manual page") << mandir + QStringLiteral("/fr/man1/scriboline.1.gz") << true
                                        << (common << QStringLiteral("guide-enseignant.md"));
}

void tst_install::teacherDocumentsNameWhatTheyMust()
{
    QFETCH(QString, file);
    QFETCH(bool, gzipped);
    QFETCH(QStringList, phrases);
    const QString path = m_install->path(file);
    // Manual pages join and break lines as they please: compare words.
    QString text = QString::fromUtf8(gzipped ? StagedInstall::gunzip(path) : readAll(path));
    // "\~" is the roff non-breaking space. It is turned into a plain space before simplified()
    // collapses every whitespace run into a single space.
    text.replace(QStringLiteral("\\~"), QStringLiteral(" "));
    text = text.simplified();
    // Each phrase is simplified the same way, so its words match across the line breaks of the
    // rendered text.
    for (const QString &phrase : phrases)
        QVERIFY2(text.contains(phrase.simplified()), qPrintable(phrase));
}

QString tst_install::relocatedTreeWithStub(const QString &sandbox, const QString &report) const
{
    // The copy sits two levels down in the sandbox, so the launcher runs from a place that is
    // neither the prefix nor the staging folder.
    const QString tree = sandbox + QStringLiteral("/moved/elsewhere");
    QDir().mkpath(QFileInfo(tree).path());
    // cp -a keeps file modes and symbolic links, so the copied launcher stays executable.
    const StagedInstall::Run copy =
        StagedInstall::run(QStringLiteral("cp"), {QStringLiteral("-a"), m_install->root(), tree});
    // An empty result tells callers that the sandbox could not be prepared, and each of them
    // checks for it with QVERIFY.
    if (!copy.finished || copy.exitCode != 0)
        return {};
    const QString program = tree + QLatin1Char('/') + libexecdir + QStringLiteral("/scriboline/scriboline");
    QFile stub(program);
    if (!stub.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    // The report holds the working directory, the argument count and then each argument on its own
    // line, which is why callers split it on newlines.
    stub.write("#!/bin/sh\n{ pwd; echo \"$#\"; printf '%s\\n' \"$@\"; } > '" + report.toUtf8() + "'\n");
    stub.close();
    // With execute permission set, the stub can be started in place of the program.
    stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    return tree;
}

StagedInstall::Run tst_install::runLauncher(const QString &launcher, const QStringList &arguments,
                                            const QMap<QString, QString> &environment) const
{
    // The environment starts empty instead of from the system, so only PATH, LANG and the given
    // variables reach the launcher, and a row can leave HOME unset.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        env.insert(it.key(), it.value());
    return StagedInstall::run(launcher, arguments, env);
}

void tst_install::launcherPreparesFolder_data()
{
    QTest::addColumn<QString>("dirSetting"); // relative to the sandbox, or <unset>
    QTest::addColumn<QString>("folder");     // where the class folder must be
    QTest::addColumn<QStringList>("before"); // files the folder holds beforehand
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("throughSymlink");

    const QString home = QStringLiteral("home/Scriboline");
    QStringList allTen;
    for (int level = 1; level <= 10; ++level)
        allTen << QStringLiteral("Fichier%1.txt").arg(level);

    // An unset SCRIBOLINE_DIR and an empty one both lead to home/Scriboline under the sandbox's
    // HOME.
    QTest::newRow("first use: ~/Scriboline") << unset << home << QStringList() << true << false;
    QTest::newRow("empty SCRIBOLINE_DIR: ~/Scriboline") << QString() << home << QStringList() << true << false;
    const QString shared = QStringLiteral("partage réseau/Classe de CE1 – 2026");
    QTest::newRow("SCRIBOLINE_DIR, nested, accents, blanks") << shared << shared << QStringList() << true << false;
    // One list already in the folder is enough for the launcher to copy none of the shipped lists.
    QTest::newRow("one teacher's list: nothing copied")
        << unset << home << QStringList{QStringLiteral("Fichier3.txt")} << false << false;
    QTest::newRow("all ten lists kept") << unset << home << allTen << false << false;
    // Files that are not lists do not stop the copy, and they stay unchanged.
    QTest::newRow("class files only: lists copied, files kept")
        << unset << home
        << QStringList{QStringLiteral("CLASSES.txt"), QStringLiteral("DEFAUT.txt"), QStringLiteral("Léa.txt")} << true
        << false;
    // The program opens Fichier1.txt by that exact name.
    QTest::newRow("differently cased name is not a list")
        << unset << home << QStringList{QStringLiteral("fichier1.txt")} << true << false;
    // Started through a symbolic link in another folder, the launcher must still find the program
    // in its own tree.
    QTest::newRow("launcher reached through a symbolic link") << unset << home << QStringList() << true << true;
}

void tst_install::launcherPreparesFolder()
{
    QFETCH(QString, dirSetting);
    QFETCH(QString, folder);
    QFETCH(QStringList, before);
    QFETCH(bool, copied);
    QFETCH(bool, throughSymlink);

    QTemporaryDir sandbox;
    QVERIFY(sandbox.isValid());
    const QString report = sandbox.filePath(QStringLiteral("report.txt"));
    const QString tree = relocatedTreeWithStub(sandbox.path(), report);
    QVERIFY(!tree.isEmpty());
    QVERIFY(QDir().mkpath(sandbox.filePath(QStringLiteral("home"))));

    const QString classFolder = sandbox.filePath(folder);
    // This content, with CRLF line endings and non-ASCII bytes, must come out byte for byte
    // unchanged.
    const QByteArray own = "mots de l'enseignant\r\n\xe9t\xe9\r\n";
    // The folder is created only when files are to be placed in it beforehand; otherwise the
    // launcher has to create it.
    if (!before.isEmpty())
        QVERIFY(QDir().mkpath(classFolder));
    for (const QString &name : before) {
        QFile file(classFolder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(own);
    }

    QString launcher = tree + QLatin1Char('/') + launcherPath();
    if (throughSymlink) {
        const QString link = sandbox.filePath(QStringLiteral("bin/scriboline"));
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        QVERIFY(QFile::link(launcher, link));
        launcher = link;
    }
    QMap<QString, QString> environment{{QStringLiteral("HOME"), sandbox.filePath(QStringLiteral("home"))}};
    // An empty row value sets SCRIBOLINE_DIR to an empty string, while the unset marker leaves the
    // variable out.
    if (dirSetting != unset)
        environment.insert(QStringLiteral("SCRIBOLINE_DIR"),
                           dirSetting.isEmpty() ? QString() : sandbox.filePath(dirSetting));

    const StagedInstall::Run run = runLauncher(launcher, {}, environment);
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));

    // The program ran in the class folder, with no argument.
    const QStringList reported = QString::fromUtf8(readAll(report)).split(QLatin1Char('\n'));
    QVERIFY2(reported.size() >= 2, "the program was not started");
    // Comparing canonical paths ignores symbolic links and the different ways the same folder can
    // be written.
    QCOMPARE(QFileInfo(reported.at(0)).canonicalFilePath(), QFileInfo(classFolder).canonicalFilePath());
    // The second report line is the stub's argument count, and the launcher passes none when it
    // was given none.
    QCOMPARE(reported.at(1), QStringLiteral("0"));

    QStringList expected = before;
    for (const QString &name : before)
        QCOMPARE(readAll(classFolder + QLatin1Char('/') + name), own);
    if (copied) {
        for (const QString &list : shippedLists()) {
            QCOMPARE(readAll(classFolder + QLatin1Char('/') + list),
                     readAll(m_install->path(listsPath() + QLatin1Char('/') + list)));
            expected << list;
        }
    }
    expected.sort();
    // Nothing else: no half-copied temporary file is left behind.
    QCOMPARE(QDir(classFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), expected);
}

void tst_install::launcherPassesArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the sandbox
    QTest::addColumn<QString>("folder");        // relative to the sandbox, or <unset>: not started there
    QTest::addColumn<QStringList>("received");  // what the program gets

    const QString classe = QStringLiteral("classe de CE1");
    // A folder given as an argument is created and filled with the lists, and the program gets "."
    // instead because it is started inside that folder.
    QTest::newRow("the class folder as argument")
        << QStringList{QStringLiteral("@/") + classe} << classe << QStringList{QStringLiteral(".")};
    QTest::newRow("the folder after Qt's options and their values")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                       QStringLiteral("fusion"), QStringLiteral("@/") + classe}
        << classe
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"),
                       QStringLiteral("fusion"), QStringLiteral(".")};
    // After --, the launcher takes -classe as a folder and not an option, and still hands -- on to
    // the program.
    QTest::newRow("a folder that looks like an option, after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("@/-classe")} << QStringLiteral("-classe")
        << QStringList{QStringLiteral("--"), QStringLiteral(".")};
    QTest::newRow("no folder: SCRIBOLINE_DIR or ~/Scriboline, options passed on")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << QStringLiteral("home/Scriboline")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    // With --help or -v the launcher keeps the working directory, passes the arguments unchanged
    // and creates nothing.
    QTest::newRow("--help: answered by the program, no folder made")
        << QStringList{QStringLiteral("--help")} << unset << QStringList{QStringLiteral("--help")};
    QTest::newRow("-v with a folder: nothing made there either")
        << QStringList{QStringLiteral("@/") + classe, QStringLiteral("-v")} << unset
        << QStringList{QStringLiteral("@/") + classe, QStringLiteral("-v")};
    // The launcher hands two folders to the program unchanged and creates neither of them.
    QTest::newRow("two folders: the program refuses them")
        << QStringList{QStringLiteral("@/a"), QStringLiteral("@/b")} << unset
        << QStringList{QStringLiteral("@/a"), QStringLiteral("@/b")};
}

void tst_install::launcherPassesArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(QStringList, received);

    QTemporaryDir sandbox;
    QVERIFY(sandbox.isValid());
    const QString report = sandbox.filePath(QStringLiteral("report.txt"));
    const QString tree = relocatedTreeWithStub(sandbox.path(), report);
    QVERIFY(!tree.isEmpty());
    const QString home = sandbox.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    // '@' is replaced in both columns so that the expected arguments hold the same absolute paths
    // as those passed.
    for (QString &arg : arguments)
        arg.replace(QLatin1Char('@'), sandbox.path());
    for (QString &arg : received)
        arg.replace(QLatin1Char('@'), sandbox.path());

    const StagedInstall::Run run =
        runLauncher(tree + QLatin1Char('/') + launcherPath(), arguments, {{QStringLiteral("HOME"), home}});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output));

    QStringList reported = QString::fromUtf8(readAll(report)).split(QLatin1Char('\n'));
    QVERIFY2(reported.size() >= 2, "the program was not started");
    if (folder == unset) {
        // Started where the launcher was, with nothing made anywhere.
        QCOMPARE(QFileInfo(reported.at(0)).canonicalFilePath(), QDir::current().canonicalPath());
        // Only the test's own three entries are left in the sandbox, so no folder named in the
        // arguments was created.
        QCOMPARE(QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{QStringLiteral("home"), QStringLiteral("moved"), QStringLiteral("report.txt")}));
        QVERIFY(QDir(home).isEmpty());
    } else {
        const QString classFolder = sandbox.filePath(folder);
        QCOMPARE(QFileInfo(reported.at(0)).canonicalFilePath(), QFileInfo(classFolder).canonicalFilePath());
        for (const QString &list : shippedLists())
            QVERIFY2(QFileInfo::exists(classFolder + QLatin1Char('/') + list), qPrintable(list));
    }
    // Checking the count means an extra or a missing argument fails even when the listed ones
    // match; mid takes exactly the expected number of argument lines after the first two.
    QCOMPARE(reported.at(1), QString::number(received.size()));
    QCOMPARE(reported.mid(2, received.size()), received);
}

void tst_install::launcherRefuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("dirSetting");
    QTest::addColumn<bool>("withHome");
    QTest::addColumn<bool>("removeProgram");
    QTest::addColumn<int>("exitCode");

    // The empty file plain makes a folder beneath it impossible to create, so the launcher must
    // refuse.
    QTest::newRow("folder under a plain file") << QStringList() << QStringLiteral("plain/classe") << true << false << 1;
    QTest::newRow("neither HOME nor SCRIBOLINE_DIR") << QStringList() << unset << false << false << 1;
    QTest::newRow("program missing") << QStringList() << unset << true << true << 1;
}

void tst_install::launcherRefuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, dirSetting);
    QFETCH(bool, withHome);
    QFETCH(bool, removeProgram);
    QFETCH(int, exitCode);

    QTemporaryDir sandbox;
    QVERIFY(sandbox.isValid());
    const QString report = sandbox.filePath(QStringLiteral("report.txt"));
    const QString tree = relocatedTreeWithStub(sandbox.path(), report);
    QVERIFY(!tree.isEmpty());
    if (removeProgram)
        QVERIFY(QFile::remove(tree + QLatin1Char('/') + libexecdir + QStringLiteral("/scriboline/scriboline")));
    // Every row creates plain, but only the first row points SCRIBOLINE_DIR beneath it.
    QFile plain(sandbox.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString home = sandbox.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));

    QMap<QString, QString> environment;
    if (withHome)
        environment.insert(QStringLiteral("HOME"), home);
    if (dirSetting != unset)
        environment.insert(QStringLiteral("SCRIBOLINE_DIR"), sandbox.filePath(dirSetting));

    const StagedInstall::Run run = runLauncher(tree + QLatin1Char('/') + launcherPath(), arguments, environment);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.contains(QStringLiteral("scriboline : ")), qPrintable(run.output));
    // Each refusal must leave no report, which shows that the program never ran, and no default
    // folder under HOME.
    QVERIFY2(!QFileInfo::exists(report), "the program was started");
    QVERIFY(!QFileInfo::exists(home + QStringLiteral("/Scriboline")));
}

QTEST_GUILESS_MAIN(tst_install)
#include "tst_install.moc"

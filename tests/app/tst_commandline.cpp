/*
 * Tests the command line in two ways. First, three pure functions are fed tables of argument lists
 * and environment values: earlyRequest, which picks help or version before any window; hasDisplay,
 * which decides whether a window system is present; and parse, which yields an exit code, a
 * message and a class folder. Second, the built program is started as a child process with the
 * display variables removed. Its exit code, the start of its standard output and the whole of its
 * standard error are compared with each row.
 */
#include "app/CommandLine.h"
#include "platform/Version.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using commandline::DisplaySettings;
using commandline::Request;

// The command line: what is answered before any window, which window
// systems are taken as present, what is refused; and the real program run
// the way a teacher or a script would, with and without a display.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void earlyRequest_data();
    void earlyRequest();
    void hasDisplay_data();
    void hasDisplay();
    void parse_data();
    void parse();
    void program_data();
    void program();
};

// This lets Request serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Request)

namespace {

// SCRIBOLINE_BINARY_DIR comes from the build, so the test runs the program just built, not one
// found on the PATH.
const QString kProgram = QStringLiteral(SCRIBOLINE_BINARY_DIR "/scriboline");

// Splits on single spaces and drops empty parts, so "scriboline -- --help" gives three elements.
// An argument that holds a space cannot be written this way.
QStringList line(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

void TestCommandLine::earlyRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");

    QTest::newRow("nothing") << line("scriboline") << Request::Run;
    QTest::newRow("a folder") << line("scriboline /srv/ce1") << Request::Run;
    QTest::newRow("--help") << line("scriboline --help") << Request::Help;
    // Qt's own options and their values, such as "-platform xcb", are stepped over before -h is
    // seen.
    QTest::newRow("-h after Qt's options") << line("scriboline -platform xcb -h") << Request::Help;
    QTest::newRow("--version") << line("scriboline --version") << Request::Version;
    QTest::newRow("-v after a folder") << line("scriboline /srv/ce1 -v") << Request::Version;
    QTest::newRow("the first one wins") << line("scriboline -v --help") << Request::Version;
    // After "--" nothing is an option, so --help is taken as a folder name and the program runs.
    QTest::newRow("after --, a folder's name") << line("scriboline -- --help") << Request::Run;
    // The first element is always treated as the program's name, so a lone "--help" asks for
    // nothing.
    QTest::newRow("the program's own name") << line("--help") << Request::Run;
    QTest::newRow("-help is not --help") << line("scriboline -help") << Request::Run;
    // Clustered short letters are read left to right and the first one decides: -hv asks for help,
    // -vh for the version.
    QTest::newRow("-h and -v together") << line("scriboline -hv") << Request::Help;
    QTest::newRow("-v and -h together") << line("scriboline -vh") << Request::Version;
}

void TestCommandLine::earlyRequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QCOMPARE(commandline::earlyRequest(arguments), request);
}

void TestCommandLine::hasDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("qpaPlatform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("expected");

    // The three settings take the places of QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY, in the
    // order DisplaySettings takes them at the comparison below.
    const QStringList none = line("scriboline");
    QTest::newRow("nothing at all (ssh, cron)") << none << QString() << QString() << QString() << false;
    QTest::newRow("X display") << none << QString() << QStringLiteral(":0") << QString() << true;
    QTest::newRow("Wayland display") << none << QString() << QString() << QStringLiteral("wayland-0") << true;
    // A named platform needs its own display: xcb with only a Wayland display gives false.
    QTest::newRow("xcb asked, no X display")
        << none << QStringLiteral("xcb") << QString() << QStringLiteral("wayland-0") << false;
    // Options after the colon are ignored, so "xcb:nomitshm" counts as xcb.
    QTest::newRow("xcb with options") << none << QStringLiteral("xcb:nomitshm") << QStringLiteral(":1") << QString()
                                      << true;
    QTest::newRow("wayland asked, only X")
        << none << QStringLiteral("wayland") << QStringLiteral(":0") << QString() << false;
    QTest::newRow("wayland-egl") << none << QStringLiteral("wayland-egl") << QString() << QStringLiteral("w") << true;
    // In a semicolon list, one usable entry is enough: here only X is present, and the xcb entry
    // satisfies the check.
    QTest::newRow("a list: wayland, then xcb")
        << none << QStringLiteral("wayland;xcb") << QStringLiteral(":0") << QString() << true;
    // Platforms such as offscreen and vnc need neither display variable.
    QTest::newRow("offscreen needs nothing") << none << QStringLiteral("offscreen") << QString() << QString() << true;
    QTest::newRow("vnc needs nothing") << none << QStringLiteral("vnc:size=800x600") << QString() << QString() << true;
    // A -platform argument overrides the environment variable.
    QTest::newRow("-platform wins over the variable")
        << line("scriboline -platform offscreen") << QStringLiteral("xcb") << QString() << QString() << true;
    QTest::newRow("--platform xcb without X")
        << line("scriboline --platform xcb") << QString() << QString() << QStringLiteral("w") << false;
    // -display supplies the X display, with or without -platform.
    QTest::newRow("-display gives xcb its display")
        << line("scriboline -platform xcb -display :3") << QString() << QString() << QString() << true;
    QTest::newRow("-display alone") << line("scriboline -display :3") << QString() << QString() << QString() << true;
    QTest::newRow("-platform after -- is a folder")
        << line("scriboline -- -platform offscreen") << QString() << QString() << QString() << false;
    // A platform variable of only blanks is treated as unset, so the default applies and DISPLAY
    // :0 is enough.
    QTest::newRow("blank variable: the default")
        << none << QStringLiteral(" ") << QStringLiteral(":0") << QString() << true;
}

void TestCommandLine::hasDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, expected);
    QCOMPARE(commandline::hasDisplay(arguments, DisplaySettings{qpaPlatform, display, wayland}), expected);
}

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("folder");

    // Exit code 0 means run; a usage error gives 2 and a one-line French message that ends in a
    // newline and points to --help.
    QTest::newRow("nothing") << line("scriboline") << 0 << QString() << QString();
    QTest::newRow("a folder") << line("scriboline /srv/ce1") << 0 << QString() << QStringLiteral("/srv/ce1");
    QTest::newRow("a folder after --") << line("scriboline -- -ce1") << 0 << QString() << QStringLiteral("-ce1");
    QTest::newRow("unknown long option")
        << line("scriboline --plein-ecran") << 2
        << QStringLiteral("scriboline : option inconnue « --plein-ecran ». Pour l'aide : scriboline --help\n")
        << QString();
    QTest::newRow("unknown short option")
        << line("scriboline -x /srv/ce1") << 2
        << QStringLiteral("scriboline : option inconnue « -x ». Pour l'aide : scriboline --help\n") << QString();
    // A value attached to --help makes it an unknown option rather than a help request.
    QTest::newRow("a value given to --help")
        << line("scriboline --help=x") << 2
        << QStringLiteral("scriboline : option inconnue « --help=x ». Pour l'aide : scriboline --help\n") << QString();
    QTest::newRow("two folders")
        << line("scriboline /srv/ce1 /srv/ce2") << 2
        << QStringLiteral("scriboline : un seul dossier de classe peut être donné. Pour l'aide : scriboline --help\n")
        << QString();
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, folder);

    const commandline::Arguments parsed = commandline::parse(arguments);
    QCOMPARE(parsed.exitCode, exitCode);
    QCOMPARE(parsed.message, message);
    QCOMPARE(parsed.classFolder, folder);
}

void TestCommandLine::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("qpaPlatform"); // empty: unset
    QTest::addColumn<QString>("display");     // empty: unset
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // the whole of standard error

    // Only the first line of help is given, because the program's output is checked as a prefix.
    const QString help = QStringLiteral("Usage : scriboline [options] [DOSSIER]");
    const QString noDisplay =
        QStringLiteral("scriboline : aucun affichage graphique n'est disponible ; Scriboline s'ouvre dans une session "
                       "graphique (variable DISPLAY ou WAYLAND_DISPLAY).\n");
    const QString version = QStringLiteral("scriboline ") + QString::fromLatin1(scriboline::version);

    // Help and version are answered even with no display variables at all, with exit code 0 and an
    // empty standard error.
    QTest::newRow("--help without a display") << line("--help") << QString() << QString() << 0 << help << QString();
    QTest::newRow("-h with Qt's options")
        << line("-platform xcb -h") << QString() << QString() << 0 << help << QString();
    QTest::newRow("--version without a display")
        << line("--version") << QString() << QString() << 0 << version << QString();
    // With no display, the program exits with 1 and writes only the noDisplay message.
    QTest::newRow("no display") << QStringList() << QString() << QString() << 1 << QString() << noDisplay;
    QTest::newRow("xcb asked, no display")
        << QStringList() << QStringLiteral("xcb") << QString() << 1 << QString() << noDisplay;
    // DISPLAY names a display that nobody serves: Qt itself finds out.
    QTest::newRow("a display that does not answer")
        << QStringList() << QString() << QStringLiteral(":2417") << 1 << QString() << noDisplay;
    // offscreen provides a display, so only the bad option is left to report.
    QTest::newRow("unknown option")
        << line("--plein-ecran") << QStringLiteral("offscreen") << QString() << 2 << QString()
        << QStringLiteral("scriboline : option inconnue « --plein-ecran ». Pour l'aide : scriboline --help\n");
    QTest::newRow("class folder missing")
        << line("/nonexistent/classe") << QStringLiteral("offscreen") << QString() << 1 << QString()
        << QStringLiteral("scriboline : dossier de classe introuvable : /nonexistent/classe\n");
}

void TestCommandLine::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // The temporary folder is removed when runtime goes out of scope at the end of each row.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables are removed so that the tester's own session cannot provide a display; the
    // rows then add back only what they name.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    // Qt warns about a missing runtime folder; a session has one.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!qpaPlatform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), qpaPlatform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(kProgram, arguments);
    // A run that hangs fails here after 30 seconds instead of blocking the suite.
    QVERIFY(process.waitForFinished(30000));
    // A crash would give CrashExit, which this rules out before the exit code is compared.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    // An empty expected output leaves standard output unchecked.
    if (!out.isEmpty())
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    // Standard error is compared in full, so any stray Qt warning fails the row; this is why
    // XDG_RUNTIME_DIR is set above.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), err);
}

// Only a QCoreApplication is created, so the test itself needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

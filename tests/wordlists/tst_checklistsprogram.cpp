/*
 * Runs the built scriboline-check-lists program as a separate process and checks its output and
 * exit code. reportsInFrench copies the ten shipped lists into a fresh folder, makes one change
 * per row, and looks for one expected French line on standard output. refusesAMissingFolder checks
 * a folder that does not exist. commandLine checks option handling, run without a display as from
 * a terminal.
 */
#include "TestFolder.h"

#include "core/WordListFile.h"
#include "platform/Version.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

// Runs scriboline-check-lists on a folder as a teacher would.
class TestCheckListsProgram : public QObject
{
    Q_OBJECT

private slots:
    void reportsInFrench_data();
    void reportsInFrench();
    void refusesAMissingFolder();
    void commandLine_data();
    void commandLine();
};

namespace {

// The program path is fixed at build time from the binary folder.
const QString kProgram = QStringLiteral(SCRIBOLINE_BINARY_DIR "/scriboline-check-lists");

// A failed QVERIFY here returns only from this helper, which is why the caller checks
// currentTestFailed() before going on.
void copyShippedLists(const TestFolder &folder)
{
    for (int level = 1; level <= 10; ++level) {
        QFile file(QStringLiteral(SCRIBOLINE_SOURCE_DIR "/data/") + WordListFile::fileName(level));
        QVERIFY(file.open(QIODevice::ReadOnly));
        folder.write(WordListFile::fileName(level), file.readAll());
    }
}

} // namespace

void TestCheckListsProgram::reportsInFrench_data()
{
    QTest::addColumn<QString>("change"); // what is done to a copy of the shipped lists
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected"); // a line of the output

    // Exit code 0 covers correct lists and warnings alone, as in the shared-name and
    // missing-hunspell rows; 1 means a list has an error.
    QTest::newRow("shipped lists") << QString() << 0 << QStringLiteral("Les dix listes sont correctes.");
    QTest::newRow("name without capital") << QStringLiteral("name") << 1
                                          << QStringLiteral("Fichier7.txt, ligne 3, « paris » : un nom propre "
                                                            "commence par une majuscule");
    QTest::newRow("allowed name") << QStringLiteral("allowed") << 0 << QStringLiteral("Les dix listes sont correctes.");
    QTest::newRow("missing file") << QStringLiteral("missing") << 1
                                  << QStringLiteral("Fichier2.txt : fichier absent ou illisible");
    QTest::newRow("pupil name shared by two classes")
        << QStringLiteral("shared") << 0
        << QStringLiteral("Attention : « Léa » est dans les listes des classes « CE2 » et « CM1 » ; ces élèves ont "
                          "un seul fichier de résultats, « Léa.txt ». S'il s'agit d'enfants différents, renommez-en "
                          "un (menu Elèves, « Renommer un élève… »).");
    QTest::newRow("no hunspell") << QStringLiteral("nohunspell") << 0
                                 << QStringLiteral("hunspell ou son dictionnaire français (paquets hunspell et "
                                                   "hunspell-fr) est introuvable : l'orthographe et les accords "
                                                   "ne sont pas vérifiés.");
}

void TestCheckListsProgram::reportsInFrench()
{
    QFETCH(QString, change);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);

    TestFolder folder;
    copyShippedLists(folder);
    if (QTest::currentTestFailed())
        return;
    // Created before the changes because the missing-hunspell row sets its environment.
    QProcess process;
    if (change == QLatin1String("name")) {
        QByteArray bytes = folder.read(QStringLiteral("Fichier7.txt"));
        // Splitting on LF leaves a CR at the end of each piece, so the new line keeps "\r" and the
        // file stays CR LF. Index 2 is the third line, the "ligne 3" of the expected report.
        QList<QByteArray> lines = bytes.split('\n');
        lines[2] = "paris\r";
        folder.write(QStringLiteral("Fichier7.txt"), lines.join('\n'));
    } else if (change == QLatin1String("allowed")) {
        QList<QByteArray> lines = folder.read(QStringLiteral("Fichier7.txt")).split('\n');
        lines[2] = "Zorglub\r";
        folder.write(QStringLiteral("Fichier7.txt"), lines.join('\n'));
        // The allowed-names file begins with a comment line. Zorglub, listed there, passes despite
        // not being a dictionary word, so the row expects exit code 0.
        folder.write(QStringLiteral("noms-propres-autorises.txt"), "# inventé pour la classe\r\nZorglub\r\n");
    } else if (change == QLatin1String("shared")) {
        folder.writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CE2"), QStringLiteral("CM1")});
        folder.writeLines(QStringLiteral("ELEVESCE2.txt"), {QStringLiteral("Léa")});
        // "léa" differs from "Léa" only in case, yet the expected warning names one results file,
        // "Léa.txt". The two count as the same pupil name.
        folder.writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("léa"), QStringLiteral("Paul")});
    } else if (change == QLatin1String("missing")) {
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Fichier2.txt"))));
    } else if (change == QLatin1String("nohunspell")) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The test folder holds only list files, so with it as the whole PATH the program finds no
        // hunspell.
        env.insert(QStringLiteral("PATH"), folder.path()); // holds no hunspell
        process.setProcessEnvironment(env);
    }

    process.start(kProgram, {folder.path()});
    // A run longer than 60 s fails the test.
    QVERIFY(process.waitForFinished(60000));
    const QStringList output = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The expected text must equal one whole output line, not just part of one.
    QVERIFY2(output.contains(expected), qPrintable(output.join(QLatin1Char('\n'))));
    QCOMPARE(process.exitCode(), exitCode);
}

void TestCheckListsProgram::refusesAMissingFolder()
{
    QProcess process;
    // A path that cannot exist must give exit code 1 and "Dossier introuvable" on standard error.
    process.start(kProgram, {QStringLiteral("/nonexistent/folder")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("Dossier introuvable")));
}

void TestCheckListsProgram::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a line of standard output, if any
    QTest::addColumn<QString>("err"); // a line of standard error, if any

    const QString usage = QStringLiteral("Usage : scriboline-check-lists DOSSIER");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
    // Help wins over a folder given after it: exit code 0 with the usage line, as for --help
    // alone.
    QTest::newRow("-h, before a folder") << QStringList{QStringLiteral("-h"), QStringLiteral("/tmp")} << 0 << usage
                                         << QString();
    const QString version = QStringLiteral("scriboline-check-lists ") + QString::fromLatin1(scriboline::version);
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << version << QString();
    // An unknown option, or a value stuck to a known one, gives exit code 2. A wrong number of
    // folders gives 1, with the usage line on standard error.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--verbose"), QStringLiteral("/tmp")} << 2
                                    << QString()
                                    << QStringLiteral("scriboline-check-lists : option inconnue « --verbose ». "
                                                      "Pour l'aide : scriboline-check-lists --help");
    QTest::newRow("a value given to --help") << QStringList{QStringLiteral("--help=x")} << 2 << QString()
                                             << QStringLiteral("scriboline-check-lists : option inconnue « --help=x ». "
                                                               "Pour l'aide : scriboline-check-lists --help");
    QTest::newRow("no folder") << QStringList() << 1 << QString() << usage;
    QTest::newRow("two folders") << QStringList{QStringLiteral("/tmp"), QStringLiteral("/tmp")} << 1 << QString()
                                 << usage;
}

void TestCheckListsProgram::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // As from a terminal without a display.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // QT_QPA_PLATFORM is removed too, so no platform choice carried over from the test environment
    // reaches the program.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // As root over ssh: Qt would remark on it, in English.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(env);
    process.start(kProgram, arguments);
    QVERIFY(process.waitForFinished(60000));
    // A crash would show here as an abnormal exit, before the exit code is compared.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    // An empty expected column means that stream is not checked line by line.
    if (!out.isEmpty())
        QVERIFY2(stdOut.split(QLatin1Char('\n')).contains(out), qPrintable(stdOut));
    if (!err.isEmpty())
        QVERIFY2(stdErr.split(QLatin1Char('\n')).contains(err), qPrintable(stdErr));
    // Only the tool's own French lines.
    QVERIFY2(!stdErr.contains(QStringLiteral("Qt")) && !stdErr.contains(QStringLiteral("not set")), qPrintable(stdErr));
    // Nothing is checked when only options were asked for.
    if (exitCode != 1)
        QVERIFY2(!stdOut.contains(QStringLiteral("listes sont correctes."))
                     && !stdOut.contains(QStringLiteral("trouvé(s).")),
                 qPrintable(stdOut));
}

// The test itself needs no display; only the program it runs is under test.
QTEST_GUILESS_MAIN(TestCheckListsProgram)
#include "tst_checklistsprogram.moc"

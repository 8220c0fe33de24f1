// scriboline-check-lists FOLDER: checks the ten word lists of a folder and
// tells, in French, what is wrong and where, then warns of pupils whose name
// two classes share. Exit code 0 when the word lists are correct.

#include "FontTextWidth.h"
#include "HunspellDictionary.h"
#include "WordListChecker.h"
#include "core/LevelTable.h"
#include "platform/Messages.h"
#include "platform/UnknownOption.h"
#include "platform/Version.h"

#include "core/ClassFolder.h"
#include "core/ResultFile.h"
#include "core/StorageLimits.h"
#include "core/WordListFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

const QString kAllowListName = QStringLiteral("noms-propres-autorises.txt");
const QString kCommand = QStringLiteral("scriboline-check-lists");

// Qt's own remarks about the session ("XDG_RUNTIME_DIR not set") are in
// English and not for the teacher: everything this tool says is printed
// below, in French.
void keepQtQuiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(keepQtQuiet);
    // Only fonts are needed, never a window: run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    const QString firstList = WordListFile::fileName(1);
    const QString lastList = WordListFile::fileName(levels::count);
    if (!parser.parse(app.arguments())) {
        err << messages::unknownOption(kCommand, unknownOptionShown(parser, app.arguments()));
        return 2;
    }
    if (parser.isSet(help)) {
        out << messages::checkerHelp(firstList, lastList);
        return 0;
    }
    if (parser.isSet(version)) {
        out << messages::programVersion(kCommand, QString::fromLatin1(scriboline::version));
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1) {
        err << messages::checkerUsage(firstList, lastList);
        return 1;
    }
    const QDir folder(args.at(0));
    if (!folder.exists()) {
        err << messages::checkerFolderNotFound(args.at(0));
        return 1;
    }

    HunspellDictionary dictionary;
    FontTextWidth width;
    WordListChecker checker(dictionary, width);
    QFile allowList(folder.filePath(kAllowListName));
    if (allowList.open(QIODevice::ReadOnly))
        checker.setAllowedNames(WordListChecker::parseNameList(allowList.readAll()));
    if (!checker.dictionaryAvailable())
        out << messages::checkerNoDictionary();

    int problems = 0;
    for (int level = 1; level <= levels::count; ++level) {
        const QString name = WordListFile::fileName(level);
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            out << messages::checkerListMissing(name);
            ++problems;
            continue;
        }
        // The program refuses a list beyond its limit: say so rather than read it.
        if (file.size() > storagelimits::wordLists.maxBytes) {
            out << messages::fileTooLarge(name, int(storagelimits::wordLists.maxBytes / 1024)) << '\n';
            ++problems;
            continue;
        }
        for (const ListFinding &finding : checker.check(level, file.readAll())) {
            out << finding.describe(name) << '\n';
            ++problems;
        }
    }
    if (problems == 0)
        out << messages::checkerAllListsCorrect(levels::count);
    else
        out << messages::checkerProblems(problems);

    // Results are kept per name: pupils of one name in two classes (lists
    // made by hand, or by an older version) share one history. A warning,
    // not a problem of the word lists.
    QDir::setCurrent(folder.absolutePath());
    for (const ClassFolder::SharedName &shared : ClassFolder::read().sharedNames())
        out << messages::checkerSharedPupil(shared.pupil, shared.classes, ResultFile(shared.pupil).fileName());
    return problems == 0 ? 0 : 1;
}

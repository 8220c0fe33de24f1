/*
 * Decides from argv and the environment whether the program answers and stops, or goes on to open
 * windows, and then reads what QApplication left of the arguments. answerBeforeWindows runs first:
 * earlyRequest looks for help or version, and hasDisplay predicts whether the chosen Qt platform
 * can open. takeArguments runs after QApplication: it parses the remaining arguments with
 * QCommandLineParser and enters the class folder. WindowSystemGuard installs a message handler
 * that holds Qt's messages in a file-level list and turns a fatal one into a clean exit. Its
 * destructor restores the previous handler and replays the held messages.
 */
#include "CommandLine.h"

#include "platform/Messages.h"
#include "platform/UnknownOption.h"
#include "platform/Version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QList>
#include <QRegularExpression>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace commandline {

namespace {

// The name users type; the program itself lives elsewhere (libexec).
const QString kCommand = QStringLiteral("scriboline");

// The text is flushed at once, so it is out before a return from main or the _Exit in
// holdOrRefuse.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

QStringList rawArguments(int argc, char **argv)
{
    QStringList list;
    // argv bytes are in the locale's encoding, hence fromLocal8Bit.
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

// The value of a Qt option given as "-name value" or "--name value".
QString qtOptionValue(const QStringList &arguments, const QString &name)
{
    // Starts at 1 to skip the program name and stops one short of the end, since a value must
    // follow the option. A trailing option with no value gives an empty string, the same as an
    // absent option.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1Char('-') + name || arg == QStringLiteral("--") + name)
            return arguments.at(i + 1);
    }
    return {};
}

bool platformHasDisplay(const QString &platform, const QString &display, const DisplaySettings &settings)
{
    // "xcb:option=value" names the plugin before the colon.
    const QString name = platform.section(QLatin1Char(':'), 0, 0).trimmed();
    // For example, "xcb:opt=1" gives the name xcb, which needs a display.
    if (name == QLatin1String("xcb"))
        return !display.isEmpty();
    if (name.startsWith(QLatin1String("wayland")))
        return !settings.waylandDisplay.isEmpty();
    // Any other named plugin counts as able to open; only a blank name is refused.
    return !name.isEmpty();
}

} // namespace

Request earlyRequest(const QStringList &rawArguments)
{
    for (int i = 1; i < rawArguments.size(); ++i) {
        const QString &arg = rawArguments.at(i);
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("--help"))
            return Request::Help;
        if (arg == QLatin1String("--version"))
            return Request::Version;
        // "-h", "-v", and both written together ("-hv"): the first one wins.
        static const QRegularExpression shortOnes(QStringLiteral("^-[hv]+$"));
        // Only the first letter after the dash counts, so "-vh" gives Version.
        if (shortOnes.match(arg).hasMatch())
            return arg.at(1) == QLatin1Char('h') ? Request::Help : Request::Version;
    }
    return Request::Run;
}

DisplaySettings DisplaySettings::fromEnvironment()
{
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

bool hasDisplay(const QStringList &rawArguments, const DisplaySettings &settings)
{
    // A value given as an argument wins over the environment, for both the display and the
    // platform.
    QString display = qtOptionValue(rawArguments, QStringLiteral("display"));
    if (display.isEmpty())
        display = settings.display;
    QString platforms = qtOptionValue(rawArguments, QStringLiteral("platform"));
    if (platforms.isEmpty())
        platforms = settings.qpaPlatform;
    // With no platform chosen, either display variable is enough.
    if (platforms.trimmed().isEmpty())
        return !display.isEmpty() || !settings.waylandDisplay.isEmpty();
    // For example, "wayland;xcb" with only DISPLAY set fails on wayland, passes on xcb, and so
    // returns true.
    const QStringList candidates = platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &platform : candidates) {
        if (platformHasDisplay(platform, display, settings))
            return true;
    }
    return false;
}

Arguments parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // h and v are declared so that parse() does not treat them as unknown options.
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    parser.addPositionalArgument(QStringLiteral("DOSSIER"), QString());
    Arguments result;
    // A parse failure exits with code 2. unknownOptionShown picks which argument the message
    // names.
    if (!parser.parse(arguments)) {
        result.exitCode = 2;
        result.message = messages::unknownOption(kCommand, unknownOptionShown(parser, arguments));
        return result;
    }
    const QStringList positional = parser.positionalArguments();
    // A second folder is also refused with code 2. With no folder, classFolder stays empty.
    if (positional.size() > 1) {
        result.exitCode = 2;
        result.message = messages::tooManyArguments(kCommand);
        return result;
    }
    if (!positional.isEmpty())
        result.classFolder = positional.first();
    return result;
}

std::optional<int> answerBeforeWindows(int argc, char **argv)
{
    const QStringList arguments = rawArguments(argc, argv);
    switch (earlyRequest(arguments)) {
    case Request::Help:
        print(stdout, messages::programHelp());
        return 0;
    case Request::Version:
        print(stdout, messages::programVersion(kCommand, QString::fromLatin1(scriboline::version)));
        return 0;
    case Request::Run:
        break;
    }
    if (!hasDisplay(arguments, DisplaySettings::fromEnvironment())) {
        print(stderr, messages::needsGraphicalSession(kCommand));
        return 1;
    }
    return std::nullopt;
}

std::optional<int> takeArguments(const QStringList &arguments)
{
    const Arguments parsed = parse(arguments);
    if (parsed.exitCode != 0) {
        print(stderr, parsed.message);
        return parsed.exitCode;
    }
    // Every file of the class is opened by bare name in the working folder.
    if (!parsed.classFolder.isEmpty() && !QDir::setCurrent(parsed.classFolder)) {
        print(stderr, messages::classFolderNotFound(kCommand, parsed.classFolder));
        return 1;
    }
    return std::nullopt;
}

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler g_previousHandler = nullptr;
// Shared by the handler and the guard. g_held is set only between the guard's constructor and its
// destructor.
QList<HeldMessage> *g_held = nullptr;

void holdOrRefuse(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // std::_Exit skips destructors and atexit handlers, so nothing else runs after Qt's failed
    // start.
    if (type == QtFatalMsg) {
        // Qt aborts right after this: say it in French and leave cleanly.
        print(stderr, messages::needsGraphicalSession(kCommand));
        std::_Exit(1);
    }
    // The type, the category and the text are copied so the message can be replayed once the guard
    // ends.
    if (g_held)
        g_held->append({type, QByteArray(context.category), text});
}

} // namespace

WindowSystemGuard::WindowSystemGuard()
{
    g_held = new QList<HeldMessage>;
    g_previousHandler = qInstallMessageHandler(holdOrRefuse);
}

WindowSystemGuard::~WindowSystemGuard()
{
    // The previous handler is restored before replay, so replayed messages go straight to it and
    // not back into the list.
    qInstallMessageHandler(g_previousHandler);
    // The list is copied out and freed before replay, so g_held is already null while messages are
    // replayed.
    const QList<HeldMessage> held = *g_held;
    delete g_held;
    g_held = nullptr;
    for (const HeldMessage &message : held) {
        // Only the category is kept; the file, line and function of each message are lost.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        // With no previous handler, the held messages are dropped.
        if (g_previousHandler)
            g_previousHandler(message.type, context, message.text);
    }
}

} // namespace commandline

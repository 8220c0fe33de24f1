#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line. Qt takes its own options (-platform, -style,
// -display...) when QApplication starts; besides them the program knows
// --help, --version and one argument, the class folder.
//
// main() runs it in two steps: before QApplication, what needs no window
// (--help, --version, and the refusal to start without a display, where
// QApplication would abort); after it, the rest of the arguments.
namespace commandline {

enum class Request {
    Run,
    Help,
    Version,
};

// --help/-h or --version/-v among the raw arguments, up to "--".
Request earlyRequest(const QStringList &rawArguments);

// What decides which window system Qt opens and whether it can.
struct DisplaySettings
{
    QString qpaPlatform;    // QT_QPA_PLATFORM
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY

    static DisplaySettings fromEnvironment();
};

// Whether QApplication will find a window system: the -platform argument or
// QT_QPA_PLATFORM choose it (a list, tried in turn); xcb needs DISPLAY (or
// -display), wayland WAYLAND_DISPLAY; the others (offscreen, vnc, eglfs...)
// are Qt's business. Without a choice, any of the two displays will do.
bool hasDisplay(const QStringList &rawArguments, const DisplaySettings &settings);

struct Arguments
{
    int exitCode = 0; // not 0: stop with this code, after printing message
    QString message;
    QString classFolder; // empty: the working directory
};

// The arguments that QApplication left: an unknown option or a second
// folder is refused with exit code 2.
Arguments parse(const QStringList &arguments);

// Step one, before QApplication. Prints the help or the version and returns
// 0, or says that a display is needed and returns 1; nothing when the
// program may start.
std::optional<int> answerBeforeWindows(int argc, char **argv);

// Step two, once QApplication has taken its own options: refuses what
// parse() refuses, and enters the class folder. Nothing when the program
// may go on.
std::optional<int> takeArguments(const QStringList &arguments);

// Held while QApplication starts: a window system that cannot be opened
// after all (a display that does not answer, a refused authorisation) ends
// the program with the French line and exit code 1 instead of Qt's abort.
// Qt's own messages of that moment are shown only if it starts.
class WindowSystemGuard
{
public:
    WindowSystemGuard();
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;
};

} // namespace commandline

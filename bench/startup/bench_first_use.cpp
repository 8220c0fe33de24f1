// The first use of a plugin inside the program: from the click that needs it
// to the object that the plugin makes being ready. One measurement per run,
// as only the first use loads anything: run it many times (startup.sh does).
//
// Usage: bench_first_use sound|printing|chart|passwordhash
// Prints: <module> <click to object ready, ms> <plugin load alone, ms>
#include "app/PluginLoader.h"
#include "app/PluginServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "core/ResultLine.h"
#include "core/Session.h"
#include "exercise/ExerciseController.h"
#include "exercise/ExerciseWindow.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "widgets/Fonts.h"
#include "wordlists/PasswordDialog.h"
#include "wordlists/PasswordStore.h"
#include "wordlists/TeacherController.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>

namespace {

using Steady = std::chrono::steady_clock;

// Answers every box at once: the level asked for, a new password when one
// is asked for and the password in force otherwise, no PDF file.
class AnsweringBoxes : public MessageBoxes
{
public:
    void error(QWidget *, const QString &text) override { errors << text; }
    bool confirm(QWidget *, const QString &) override { return true; }
    bool question(QWidget *, const QString &) override { return true; }
    void information(QWidget *, const QString &, const QString &) override { }
    // Every input box gets "1", which is how a level is asked for.
    QString input(QWidget *, const QString &, const QString &) override { return QStringLiteral("1"); }
    QString secret(QWidget *, const QString &, const QString &prompt, bool *accepted) override
    {
        *accepted = true;
        // Tells a new-password prompt from any other prompt by comparing the prompt text with the
        // shared message strings.
        const bool asksNew = prompt == messages::newPasswordPrompt() || prompt == messages::newPasswordAgainPrompt();
        return asksNew ? QStringLiteral("Ecole2024") : PasswordStore::defaultPassword();
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }

    QStringList errors;
};

// Each line is written as Latin-1 and ended with CR LF. The function returns false only when the
// file cannot be opened.
bool writeLines(const QString &file, const QStringList &lines)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : lines)
        f.write(line.toLatin1() + "\r\n");
    return true;
}

// Looks up the menu action by object name among the start page's children.
QAction *item(StartPage &page, const char *name)
{
    return page.findChild<QAction *>(QString::fromUtf8(name));
}

// Turns a steady-clock duration into fractional milliseconds, so 1500 µs prints as 1.500.
double ms(Steady::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // With no argument the module is an empty string, which matches no entry, so the usage line is
    // printed and the exit code is 2.
    const QString module = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (!QStringList{QStringLiteral("sound"), QStringLiteral("printing"), QStringLiteral("chart"),
                     QStringLiteral("passwordhash")}
             .contains(module)) {
        std::fprintf(stderr, "usage: bench_first_use sound|printing|chart|passwordhash\n");
        return 2;
    }
    fonts::installSubstitutions();

    // A class folder as the launcher leaves it, and settings of its own.
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    // Settings are redirected into the temporary folder, so the run reads and writes no settings
    // outside it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(QStringLiteral("config")));
    writeLines(QStringLiteral("CLASSES.txt"), {QStringLiteral("CM1")});
    writeLines(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Paul")});
    writeLines(QStringLiteral("Paul.txt"),
               {resultline::format(1, 80, QDate(2007, 3, 7)), resultline::format(1, 90, QDate(2007, 3, 8))});
    writeLines(QStringLiteral("DEFAUT.txt"), {QStringLiteral("CM1"), QStringLiteral("Paul")});
    // Only level 1's word list is copied, which is enough for the sound case, since that case
    // opens only level 1's window.
    QFile::copy(QStringLiteral(SCRIBOLINE_SOURCE_DIR "/data/Fichier1.txt"), QStringLiteral("Fichier1.txt"));

    AnsweringBoxes boxes;
    SystemClock clock;
    ClockSeededRandomFactory random;
    PluginServices plugins(QStringLiteral(SCRIBOLINE_BINARY_DIR "/plugins"), boxes);
    Services services;
    services.boxes = &boxes;
    services.clock = &clock;
    services.random = &random;
    // fillIn places the plugin-backed services into services before the application is built from
    // it.
    plugins.fillIn(services);

    int status = 0;
    {
        // This scope destroys the application objects before main returns, while QApplication is
        // still alive.
        ScribolineApp scriboline(services);
        StartPage &page = scriboline.startPage();
        scriboline.start();
        scriboline.show();
        // If the start page is never exposed on screen, the run fails with status 1 before
        // anything is timed.
        if (!QTest::qWaitForWindowExposed(&page))
            return 1;

        // What comes before the click is not measured.
        ExerciseWindow *exercise = nullptr;
        // Preparation differs per module. Sound opens level 1 with sounds on. Printing and
        // passwordhash log in through the password dialog with the default password. Chart needs
        // no preparation.
        if (module == QLatin1String("sound")) {
            scriboline.session().setSoundsOn(true);
            page.levelButton(1)->click();
            exercise = scriboline.exercises().window(1);
            // Pending events are handled now, so their cost is not counted after the click.
            QApplication::processEvents();
        } else if (module != QLatin1String("chart")) {
            item(page, "mnuMotDePasse")->trigger();
            PasswordDialog *dialog = scriboline.teacher().passwordDialog();
            dialog->passwordBox()->setText(PasswordStore::defaultPassword());
            dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
            QApplication::processEvents();
        }

        // The start time is taken just before the action that first needs the plugin.
        const Steady::time_point click = Steady::now();
        const PluginLoader *plugin = nullptr;
        if (module == QLatin1String("sound")) {
            QTest::mouseClick(exercise->findChild<QLabel *>(QStringLiteral("lblExplications")), Qt::LeftButton);
            plugin = &plugins.sounds.plugin();
        } else if (module == QLatin1String("printing")) {
            item(page, "mnuImpRésultatsElèves")->trigger();
            plugin = &plugins.printing.plugin();
        } else if (module == QLatin1String("chart")) {
            item(page, "mnuProgrèsElève")->trigger();
            plugin = &plugins.charts.plugin();
        } else {
            item(page, "mnuChangerMotDePasse")->trigger();
            plugin = &plugins.hasher.plugin();
        }
        // The run fails if the plugin was never tried, or if it was ready before the click, which
        // means the load was not a first use caused by this click.
        if (!plugin->tried() || plugin->readyAt() < click) {
            std::fprintf(stderr, "%s: not loaded: %s %s\n", qPrintable(module), qPrintable(plugin->errorString()),
                         qPrintable(boxes.errors.join(QLatin1Char(' '))));
            status = 1;
        } else {
            // Prints the module, then click-to-ready and the load alone, both in milliseconds with
            // three decimals.
            std::printf("%s %.3f %.3f\n", qPrintable(module), ms(plugin->readyAt() - click), ms(plugin->loadTime()));
        }
    }
    return status;
}

/*
 * Starts the program: it answers the command-line requests that need no window, builds the Qt
 * application and registers its names, checks the remaining arguments, installs translations and
 * font substitutions, then starts and shows the program and runs the event loop until the start
 * page asks to quit.
 */
#include "app/CommandLine.h"
#include "app/QtServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "platform/QtTranslations.h"
#include "platform/Version.h"
#include "widgets/Fonts.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = commandline::answerBeforeWindows(argc, argv))
        return *answered;
    // The guard is alive only while the QApplication constructor runs and is destroyed right after
    // it.
    auto guard = std::make_unique<commandline::WindowSystemGuard>();
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setOrganizationName(QStringLiteral("Scriboline"));
    QApplication::setApplicationName(QStringLiteral("Scriboline"));
    QApplication::setApplicationVersion(QString::fromLatin1(scriboline::version));
    QApplication::setDesktopFileName(QStringLiteral("org.scriboline.Scriboline"));
    if (const std::optional<int> refused = commandline::takeArguments(QApplication::arguments()))
        return *refused;
    QtTranslations translations;
    translations.install();
    fonts::installSubstitutions();

    QtServices services;
    ScribolineApp scriboline(services.services());
    QObject::connect(&scriboline.startPage(), &StartPage::quitRequested, &app, &QApplication::quit);
    scriboline.start();
    scriboline.show();
    return app.exec();
}

#include "app/QtServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "widgets/Fonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Scriboline"));
    QApplication::setApplicationName(QStringLiteral("Scriboline"));
    QApplication::setDesktopFileName(QStringLiteral("org.scriboline.Scriboline"));
    fonts::installSubstitutions();

    QtServices services;
    ScribolineApp scriboline(services.services());
    QObject::connect(&scriboline.startPage(), &StartPage::quitRequested, &app, &QApplication::quit);
    scriboline.start();
    scriboline.show();
    return app.exec();
}

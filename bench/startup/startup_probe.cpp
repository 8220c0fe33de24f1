// The program's own start-up (the same libraries and the same steps as
// main.cpp), with a probe that prints one line at the start page's first
// paint. The program itself has no such output.
#include "app/QtServices.h"
#include "app/ScribolineApp.h"
#include "app/StartPage.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <cstdio>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::printf("first-paint\n");
            std::fflush(stdout);
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Scriboline"));
    QApplication::setApplicationName(QStringLiteral("Scriboline"));
    fonts::installSubstitutions();

    QtServices services;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/scriboline.svg")));
    ScribolineApp scriboline(services.services());
    FirstPaint probe;
    scriboline.startPage().centralWidget()->installEventFilter(&probe);
    scriboline.start();
    scriboline.show();
    return app.exec();
}

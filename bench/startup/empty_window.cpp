// The yardstick of the start-up benchmark: an empty main window with a menu
// bar, the size of the start page. It reports its first paint the way the
// program does when SCRIBOLINE_REPORT_FIRST_PAINT is set.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>

class Window : public QMainWindow
{
public:
    Window()
    {
        menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"));
        auto *client = new QWidget(this);
        client->setFixedSize(790, 544);
        setCentralWidget(client);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMainWindow::paintEvent(event);
        if (!m_reported) {
            m_reported = true;
            std::printf("first-paint\n");
            std::fflush(stdout);
        }
    }

private:
    bool m_reported = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window window;
    window.show();
    return app.exec();
}

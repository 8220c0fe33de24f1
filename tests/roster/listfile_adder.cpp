// Helper process for the concurrency test: in the given folder, adds each
// name to the list file with its own save, as one dialog OK after another on
// a second classroom PC. Exit code 0 when every save succeeded.
#include "core/ListFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    QDir::setCurrent(args.at(1));
    ListFile list(args.at(2));
    list.setLockTimeout(20000);
    for (const QString &name : args.mid(3)) {
        QString error;
        if (!list.saveMerged({name}, &error)) {
            QTextStream(stderr) << error << '\n';
            return 1;
        }
    }
    return 0;
}

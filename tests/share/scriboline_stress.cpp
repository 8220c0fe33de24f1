// scriboline-stress: one save of the program, as one classroom PC makes it,
// through the program's own file classes. The concurrency runner
// (concurrency.py) starts many of these at once on two mounts of one share.
//
//   scriboline-stress [--wait] add-pupil DIR CLASS NAME         the pupil dialog's OK
//   scriboline-stress [--wait] set-default DIR CLASS NAME       "Elève par défaut"
//   scriboline-stress [--wait] append-result DIR NAME LEVEL POINTS   the end of a series
//   scriboline-stress hold-lock DIR FILE       takes FILE's lock, prints "held" and keeps
//                                              it until killed (a PC that stops while saving)
//
// With --wait, everything is set up first, "ready" is printed, and the save
// starts when a line arrives on standard input, so that a runner can start
// many copies together.
// Exit 0 when the save succeeded, 1 with the program's message on standard
// error when it failed, 2 for a wrong command line.
#include "core/DefaultPupilFile.h"
#include "core/ListFile.h"
#include "core/ResultFile.h"
#include "platform/FileLock.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTextStream>

#include <functional>
#include <iostream>
#include <string>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: scriboline-stress [--wait] add-pupil DIR CLASS NAME\n"
                           "       scriboline-stress [--wait] set-default DIR CLASS NAME\n"
                           "       scriboline-stress [--wait] append-result DIR NAME LEVEL POINTS\n"
                           "       scriboline-stress hold-lock DIR FILE\n";
    return 2;
}

// The save to run, bound to its arguments; null for a wrong command line.
std::function<bool(QString *)> saveFor(const QString &command, const QStringList &args)
{
    if (command == QLatin1String("add-pupil") && args.size() == 2) {
        const ListFile list = ListFile::pupils(args.at(0));
        const QString pupil = args.at(1);
        return [list, pupil](QString *error) { return list.saveMerged({pupil}, error); };
    }
    if (command == QLatin1String("set-default") && args.size() == 2) {
        const DefaultPupil value{args.at(0), args.at(1)};
        return [value](QString *error) { return DefaultPupilFile().set(value, error); };
    }
    if (command == QLatin1String("append-result") && args.size() == 3) {
        bool levelOk = false;
        bool pointsOk = false;
        const int level = args.at(1).toInt(&levelOk);
        const int points = args.at(2).toInt(&pointsOk);
        if (!levelOk || !pointsOk)
            return nullptr;
        const ResultFile file(args.at(0));
        return
            [file, level, points](QString *error) { return file.append(level, points, QDate::currentDate(), error); };
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool wait = !args.isEmpty() && args.first() == QLatin1String("--wait");
    if (wait)
        args.removeFirst();
    if (args.size() < 2)
        return usage();
    const QString command = args.takeFirst();
    const QString folder = args.takeFirst();
    if (command == QLatin1String("hold-lock") && args.size() == 1 && !wait) {
        if (!QDir::setCurrent(folder))
            return 1;
        FileLock lock(args.first());
        QString error;
        if (!lock.take(3000, &error)) {
            QTextStream(stderr) << error << '\n';
            return 1;
        }
        std::cout << "held" << std::endl;
        std::string line;
        std::getline(std::cin, line); // killed meanwhile
        return 0;
    }
    const std::function<bool(QString *)> save = saveFor(command, args);
    if (!save)
        return usage();
    // The program works in the class folder, by bare file names.
    if (!QDir::setCurrent(folder)) {
        QTextStream(stderr) << "scriboline-stress: no folder " << folder << '\n';
        return 1;
    }
    if (wait) {
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
    QString error;
    if (!save(&error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    return 0;
}

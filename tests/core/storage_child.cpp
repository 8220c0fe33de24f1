// A second copy of the program's storage, run as a child process by the
// storage tests: another PC saving into the same folder, a process that is
// killed while it holds a lock, or one whose files may not grow (RLIMIT_FSIZE).
//
//   storage_child FOLDER [--fsize BYTES] COMMAND ARGS...
//     hold-lock FILE           takes FILE's lock, prints "locked", waits to be killed
//     save-list FILE NAME...   adds the names to a class or pupil list
//     set-default CLASS PUPIL  writes DEFAUT.txt
//     write-list LEVEL PREFIX  writes Fichier<LEVEL>.txt with PREFIX1..PREFIXK
//     append-result PUPIL [N]  appends N result lines (level 4, 85 points)
//     describe-read READER     prints what a reader makes of its file (ReaderOutcomes)
// Prints the French error on stdout and exits 1 when a save fails.
#include "ReaderOutcomes.h"
#include "core/DefaultPupilFile.h"
#include "core/ListFile.h"
#include "core/ResultFile.h"
#include "core/WordListFile.h"
#include "platform/FileLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 2;
    QDir::setCurrent(args.takeFirst());
    if (args.first() == QStringLiteral("--fsize")) {
        args.removeFirst();
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(args.takeFirst().toLongLong());
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    const QString command = args.takeFirst();
    QTextStream out(stdout);
    QString error;
    bool saved = false;
    if (command == QStringLiteral("hold-lock")) {
        FileLock lock(args.value(0));
        if (lock.lock(1000) != FileLock::Outcome::Taken)
            return 1;
        out << "locked" << Qt::endl;
        for (;;)
            QThread::sleep(60);
    } else if (command == QStringLiteral("save-list")) {
        ListFile list(args.takeFirst());
        list.setLockTimeout(20000);
        saved = list.saveMerged(args, &error);
    } else if (command == QStringLiteral("set-default")) {
        saved = DefaultPupilFile().set({args.value(0), args.value(1)}, &error);
    } else if (command == QStringLiteral("write-list")) {
        const int level = args.value(0).toInt();
        QStringList items;
        for (int i = 1; i <= WordListFile::lineCount(level); ++i)
            items << args.value(1) + QString::number(i);
        saved = WordListFile::write(level, items, &error);
    } else if (command == QStringLiteral("append-result")) {
        const int count = qMax(1, args.value(1).toInt());
        saved = true;
        for (int i = 0; i < count && saved; ++i)
            saved = ResultFile(args.value(0)).append(4, 85, QDate(2024, 3, 7), &error);
    } else if (command == QStringLiteral("describe-read")) {
        out << describeRead(Reader(args.value(0).toInt())) << Qt::endl;
        return 0;
    } else {
        return 2;
    }
    if (!saved)
        out << error << Qt::endl;
    return saved ? 0 : 1;
}

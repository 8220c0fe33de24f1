// Not a test by itself: writes a class folder and exports its results with
// the program's own command, for check_export.py to read back with Python's
// csv module. Usage: export_for_python FOLDER (emptied first).

#include "FakeServices.h"
#include "app/StartPage.h"
#include "core/ResultLine.h"
#include "core/Session.h"
#include "platform/TextFile.h"
#include "results/ExportCommand.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

namespace {

bool write(const QString &name, const QStringList &lines)
{
    return TextFile::rewrite(name, lines, nullptr);
}

QString result(int level, int points, int day, int month, int year)
{
    return resultline::format(level, points, QDate(year, month, day));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: export_for_python FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return 2;

    // Names a spreadsheet must keep whole: accents, a separator, a comma,
    // a quote-like apostrophe; a pupil without results; a line that is not
    // a result line; a pupil of another class.
    const QStringList pupils{QStringLiteral("Léa"), QStringLiteral("O'Neil; Jr"), QStringLiteral("Zoé, la grande"),
                             QStringLiteral("Éloi"), QStringLiteral("Paul")};
    bool ok = write(QStringLiteral("CLASSES.txt"), {QStringLiteral("CE2"), QStringLiteral("CM1")})
              && write(QStringLiteral("ELEVESCM1.txt"), pupils)
              && write(QStringLiteral("ELEVESCE2.txt"), {QStringLiteral("Tom")})
              && write(QStringLiteral("Léa.txt"),
                       {result(4, 85, 7, 3, 2007), result(10, 100, 25, 12, 2007), result(1, 0, 1, 1, 2008)})
              && write(QStringLiteral("O'Neil; Jr.txt"), {result(7, 55, 14, 7, 2007)})
              && write(QStringLiteral("Zoé, la grande.txt"),
                       {result(2, 5, 2, 2, 2008), QStringLiteral("   2 à refaire"), result(3, 95, 3, 2, 2008)})
              && write(QStringLiteral("Éloi.txt"), {result(9, 70, 30, 6, 2008)})
              && write(QStringLiteral("Tom.txt"), {result(5, 45, 9, 9, 2007)});
    if (!ok)
        return 2;

    FakeServices fakes;
    Session session;
    StartPage page(session);
    session.setCurrentClass(QStringLiteral("CM1"));
    fakes.boxes.saveFileAnswers << QDir(folder).filePath(QStringLiteral("export.csv"));
    ExportCommand(session, fakes.services(), &page).exportClassResults();
    for (const QString &error : fakes.boxes.errors())
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return fakes.boxes.errors().isEmpty() ? 0 : 1;
}

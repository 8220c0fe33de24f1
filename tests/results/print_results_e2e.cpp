// Prints the level-4 results of class CM1 (Paul and Léa) on the system's
// default printer through the program's own printer class, for the
// end-to-end script cups_print_e2e.sh. Exit code 0 when the printer took the
// document; the error is written out otherwise.
#include "ResultFixtures.h"
#include "platform/PrintDocument.h"
#include "platform/TextFile.h"
#include "printing/QtPrinter.h"
#include "results/ResultPrintouts.h"
#include "widgets/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    fonts::installSubstitutions();
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path()))
        return 2;

    QString error;
    const bool written =
        TextFile::rewrite(QStringLiteral("ELEVESCM1.txt"), {QStringLiteral("Paul"), QStringLiteral("Léa")}, &error)
        && TextFile::rewrite(QStringLiteral("Paul.txt"), fixtures::paulLines(), &error)
        && TextFile::rewrite(QStringLiteral("Léa.txt"), fixtures::leaLines(), &error);
    PrintDocument document;
    if (!written
        || ResultPrintouts::levelResults(document, QStringLiteral("4"), QStringLiteral("CM1"), &error)
               != ResultPrintouts::Outcome::Printed) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QtPrinter printer;
    if (!document.sendTo(printer, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

#include "QtPrintService.h"

// Each PDF request gets its own QtPrinter writing to that path, apart from the system printer.
std::unique_ptr<Printer> QtPrintService::pdfFile(const QString &path)
{
    return std::make_unique<QtPrinter>(QtPrinter::pdfFile(path));
}

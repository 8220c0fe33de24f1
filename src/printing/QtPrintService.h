#pragma once

#include "QtPrinter.h"

// The printer seam of the running program.
class QtPrintService : public PrintService
{
public:
    Printer &systemPrinter() override { return m_printer; }
    std::unique_ptr<Printer> pdfFile(const QString &path) override;

private:
    QtPrinter m_printer;
};

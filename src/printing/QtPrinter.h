#pragma once

#include "platform/PrintDocument.h"
#include "platform/Printer.h"

#include <QList>
#include <QPrinterInfo>

#include <functional>

class QPainter;
class QPrinter;

// The printer seam on a real device: the system's default printer, or a PDF
// file. Calls are gathered and the page is laid out at endDocument(), line by
// line from the top of the printable area, a new page whenever the next line
// would cross the bottom margin. Nothing is printed before that moment, so a
// missing printer costs no half-printed page.
class QtPrinter : public Printer
{
public:
    using PrinterList = std::function<QList<QPrinterInfo>()>;

    // The system printer; the list of installed printers comes from the
    // system unless a test hands its own.
    explicit QtPrinter(PrinterList printers = &QPrinterInfo::availablePrinters);
    // A PDF file at pdfPath instead of a printer.
    static QtPrinter pdfFile(const QString &pdfPath);

    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    void print(const QString &text, bool endLine) override;
    bool endDocument(QString *error) override;

private:
    bool renderOnSystemPrinter(const PrintDocument &document, QString *error) const;
    bool renderAsPdf(const PrintDocument &document, QString *error) const;
    // Lays the document out on an open printer; false when the device fails.
    static bool render(const PrintDocument &document, QPrinter &printer, QPainter &painter);
    static void setPage(QPrinter &printer);

    PrinterList m_printers;
    QString m_pdfPath;
    PrintDocument m_pending;
};

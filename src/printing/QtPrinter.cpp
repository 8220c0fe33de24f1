/*
 * Records font changes and text into a pending PrintDocument, then replays it at endDocument onto
 * a QPrinter: the system printer, or a PDF file when a path was given. render walks the steps with
 * a running FontState and gathers the pieces of one line. It flushes each line when a text step
 * ends it, starting a new page when the next line would not fit. Each failure sets a French
 * message and returns false.
 */
#include "QtPrinter.h"
#include "platform/Messages.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Font settings stay in force until changed, as on the printer of old.
struct FontState
{
    // These defaults apply at the start of every document, since render makes a fresh FontState
    // each time.
    QString name = QStringLiteral("Times New Roman");
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    QFont font() const
    {
        QFont f(name);
        f.setPointSizeF(size);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        if (name == QLatin1String("Courier New")) {
            // Result lines keep their columns only in a fixed-pitch font.
            f.setStyleHint(QFont::TypeWriter);
            f.setFixedPitch(true);
        }
        return f;
    }
};

// One run of text with the font in force when it was printed, so one line can mix fonts and sizes.
struct Piece
{
    QString text;
    QFont font;
};

} // namespace

// printers is asked for the installed list at print time; an empty function counts as no printer
// installed.
QtPrinter::QtPrinter(PrinterList printers)
    : m_printers(std::move(printers))
{
}

QtPrinter QtPrinter::pdfFile(const QString &pdfPath)
{
    // A non-empty m_pdfPath is what makes endDocument render to PDF instead of the system printer.
    QtPrinter printer;
    printer.m_pdfPath = pdfPath;
    return printer;
}

void QtPrinter::setFontName(const QString &name)
{
    m_pending.setFontName(name);
}

void QtPrinter::setFontSize(double points)
{
    m_pending.setFontSize(points);
}

void QtPrinter::setBold(bool on)
{
    m_pending.setBold(on);
}

void QtPrinter::setItalic(bool on)
{
    m_pending.setItalic(on);
}

void QtPrinter::setUnderline(bool on)
{
    m_pending.setUnderline(on);
}

void QtPrinter::print(const QString &text, bool endLine)
{
    m_pending.print(text, endLine);
}

bool QtPrinter::endDocument(QString *error)
{
    // The pending document is moved out and reset before rendering, so the next document starts
    // empty even when this one fails.
    const PrintDocument document = std::move(m_pending);
    m_pending = PrintDocument();
    return m_pdfPath.isEmpty() ? renderOnSystemPrinter(document, error) : renderAsPdf(document, error);
}

void QtPrinter::setPage(QPrinter &printer)
{
    printer.setDocName(QStringLiteral("Scriboline"));
    printer.setCreator(QStringLiteral("Scriboline"));
    // A printer that cannot print this close to the edge keeps its own
    // margins; the layout reads the printable area afterwards either way.
    if (!printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter))
        printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
}

bool QtPrinter::renderOnSystemPrinter(const PrintDocument &document, QString *error) const
{
    // With no printer installed a QPrinter still calls itself valid and only
    // begin() fails, so the list is asked first.
    const QList<QPrinterInfo> installed = m_printers ? m_printers() : QList<QPrinterInfo>();
    if (installed.isEmpty()) {
        if (error)
            *error = messages::noPrinter();
        return false;
    }
    // The default printer is used only if it is in the installed list; otherwise the first listed
    // printer is taken.
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const bool defaultInstalled = std::any_of(installed.cbegin(), installed.cend(), [&](const QPrinterInfo &p) {
        return p.printerName() == info.printerName();
    });
    if (info.isNull() || !defaultInstalled)
        info = installed.first();
    QPrinter printer(info, QPrinter::HighResolution);
    const QString name = info.printerName();
    if (!printer.isValid()) {
        if (error)
            *error = messages::printerUnusable(name);
        return false;
    }
    setPage(printer);

    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = messages::printNotStarted(name);
        return false;
    }
    if (!render(document, printer, painter)) {
        // Close the job that was begun rather than leave it half open.
        printer.abort();
        painter.end();
        if (error)
            *error = messages::printerFailed(name);
        return false;
    }
    // A failure can still show up when the job is closed, either from end() or as the printer's
    // error state.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        if (error)
            *error = messages::printerFailedAtEnd(name);
        return false;
    }
    return true;
}

bool QtPrinter::renderAsPdf(const PrintDocument &document, QString *error) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_pdfPath);
    printer.setPageSize(QPageSize(QPageSize::A4));
    setPage(printer);
    // The message is built once, so every failure of this PDF reports the same text.
    const QString failed = messages::pdfNotWritten(m_pdfPath);

    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = failed;
        return false;
    }
    // end() runs even when rendering failed, so the painter is closed before the error is
    // returned.
    const bool rendered = render(document, printer, painter);
    if (!painter.end() || !rendered) {
        if (error)
            *error = failed;
        return false;
    }
    return true;
}

bool QtPrinter::render(const PrintDocument &document, QPrinter &printer, QPainter &painter)
{
    // Page height in device pixels; y counts down from the top in the same units.
    const qreal pageHeight = printer.pageRect(QPrinter::DevicePixel).height();
    FontState state;
    std::vector<Piece> line;
    qreal y = 0;
    bool ok = true;

    // A line is as tall as its tallest font; an empty line takes the current font.
    auto flush = [&] {
        if (line.empty())
            line.push_back({QString(), state.font()});
        qreal ascent = 0;
        qreal height = 0;
        for (const Piece &piece : line) {
            const QFontMetricsF metrics(piece.font, &printer);
            ascent = qMax(ascent, metrics.ascent());
            height = qMax(height, metrics.lineSpacing());
        }
        // The y > 0 test keeps a line taller than the page from first leaving an empty page: it is
        // drawn at the top of the current page.
        if (y > 0 && y + height > pageHeight) {
            // Once newPage fails, ok stays false, and the step loop returns false after the
            // current step.
            ok = ok && printer.newPage();
            y = 0;
        }
        qreal x = 0;
        for (const Piece &piece : line) {
            if (!piece.text.isEmpty()) {
                painter.setFont(piece.font);
                // All pieces share the tallest ascent as their baseline. For example, a 12-point
                // piece next to an 18-point one sits on the 18-point baseline rather than higher.
                painter.drawText(QPointF(x, y + ascent), piece.text);
            }
            // x moves on by each piece's advance in its own font, so a bold or larger run pushes
            // the next piece further right.
            x += QFontMetricsF(piece.font, &printer).horizontalAdvance(piece.text);
        }
        y += height;
        line.clear();
    };

    for (const PrintDocument::Step &step : document.steps()) {
        switch (step.op) {
        case PrintDocument::Op::FontName:
            state.name = step.text;
            break;
        case PrintDocument::Op::FontSize:
            state.size = step.size;
            break;
        case PrintDocument::Op::Bold:
            state.bold = step.on;
            break;
        case PrintDocument::Op::Italic:
            state.italic = step.on;
            break;
        case PrintDocument::Op::Underline:
            state.underline = step.on;
            break;
        case PrintDocument::Op::Text:
            // The piece keeps the font in force now; later font steps change only the pieces after
            // it. A text step with on set ends its line, and one without it leaves the line open
            // for more pieces.
            line.push_back({step.text, state.font()});
            if (step.on)
                flush();
            break;
        }
        if (!ok)
            return false;
    }
    // A text left without its line end still belongs on the page.
    if (!line.empty())
        flush();
    return ok;
}

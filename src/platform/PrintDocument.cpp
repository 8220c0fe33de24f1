/*
 * Records printer calls as Steps instead of carrying them out. sendTo() can then replay a finished
 * document into the system printer or a PDF file, in the same order, as often as needed.
 */
#include "PrintDocument.h"

void PrintDocument::setFontName(const QString &name)
{
    m_steps.append({Op::FontName, name});
}

void PrintDocument::setFontSize(double points)
{
    m_steps.append({Op::FontSize, {}, points});
}

void PrintDocument::setBold(bool on)
{
    m_steps.append({Op::Bold, {}, 0, on});
}

void PrintDocument::setItalic(bool on)
{
    m_steps.append({Op::Italic, {}, 0, on});
}

void PrintDocument::setUnderline(bool on)
{
    m_steps.append({Op::Underline, {}, 0, on});
}

void PrintDocument::print(const QString &text, bool endLine)
{
    m_steps.append({Op::Text, text, 0, endLine});
}

bool PrintDocument::endDocument(QString *)
{
    // The error pointer is never written, because recording cannot fail.
    m_ended = true;
    return true;
}

bool PrintDocument::sendTo(Printer &printer, QString *error) const
{
    for (const Step &step : m_steps) {
        switch (step.op) {
        case Op::FontName:
            printer.setFontName(step.text);
            break;
        case Op::FontSize:
            printer.setFontSize(step.size);
            break;
        case Op::Bold:
            printer.setBold(step.on);
            break;
        case Op::Italic:
            printer.setItalic(step.on);
            break;
        case Op::Underline:
            printer.setUnderline(step.on);
            break;
        case Op::Text:
            printer.print(step.text, step.on);
            break;
        }
    }
    // Ending is left to the target printer, and its success or French error is what this returns.
    return printer.endDocument(error);
}

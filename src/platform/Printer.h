#pragma once

#include <QString>

#include <memory>

// The system printer as the print commands see it: a font setting stays in
// force until changed; print() either ends the line or leaves the position
// after the text; endDocument() sends everything printed since the last one.
class Printer
{
public:
    virtual ~Printer() = default;
    virtual void setFontName(const QString &name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    virtual void print(const QString &text, bool endLine) = 0;
    // False, with a French *error, when there is no printer or it failed.
    virtual bool endDocument(QString *error) = 0;
};

// Where documents go: the system printer, or a PDF file when the printer
// failed and the teacher keeps the document that way.
class PrintService
{
public:
    virtual ~PrintService() = default;
    virtual Printer &systemPrinter() = 0;
    virtual std::unique_ptr<Printer> pdfFile(const QString &path) = 0;
    // Empty when documents can be made at all; else why not, in French (the
    // part of the program that prints is missing), so that neither the
    // printer nor a PDF file is offered.
    virtual QString unavailableReason() { return {}; }
};

#pragma once

#include "platform/Printer.h"

#include <QList>
#include <QString>

// A printed document held as the list of printer calls that make it. The
// print commands write into one, then send it; when the printer fails, the
// same document can be sent again elsewhere (a PDF file) unchanged.
class PrintDocument : public Printer
{
public:
    enum class Op {
        FontName,
        FontSize,
        Bold,
        Italic,
        Underline,
        Text
    };
    struct Step
    {
        Op op;
        QString text;    // FontName, Text
        double size = 0; // FontSize
        bool on = false; // Bold, Italic, Underline; Text: the line ends
    };

    void setFontName(const QString &name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    void print(const QString &text, bool endLine) override;
    // Only marks the document complete: nothing leaves until sendTo().
    bool endDocument(QString *error) override;

    const QList<Step> &steps() const { return m_steps; }
    bool isEnded() const { return m_ended; }

    // Replays every step into the printer, then ends its document.
    bool sendTo(Printer &printer, QString *error) const;

private:
    QList<Step> m_steps;
    bool m_ended = false;
};

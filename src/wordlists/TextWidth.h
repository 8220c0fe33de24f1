#pragma once

#include <QString>

// How wide a text is drawn in a given font, in pixels at 96 dpi. The list
// checker only needs this number; the real fonts live behind it so the rules
// stay testable without a GUI.
class TextWidth
{
public:
    virtual ~TextWidth() = default;
    virtual double advance(const QString &text, const char *family, double points, bool bold) const = 0;
};

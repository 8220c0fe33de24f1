#pragma once

#include "TextWidth.h"

// Text widths measured with the fonts the windows use (the Liberation fonts
// stand in for Times New Roman), at 96 dpi whatever the screen says, since
// the boxes are sized in twips for 96 dpi.
class FontTextWidth : public TextWidth
{
public:
    FontTextWidth();
    double advance(const QString &text, const char *family, double points, bool bold) const override;
};

/*
 * Measures text advances in the fonts the windows use, with substitutions installed at
 * construction and a fixed 96 dpi pixel size.
 */
#include "FontTextWidth.h"

#include "widgets/Fonts.h"

#include <QFontMetricsF>

FontTextWidth::FontTextWidth()
{
    fonts::installSubstitutions();
}

double FontTextWidth::advance(const QString &text, const char *family, double points, bool bold) const
{
    QFont font = fonts::font(family, points, bold);
    // 12 points gives qRound(12 × 96 / 72) = 16 pixels.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    return QFontMetricsF(font).horizontalAdvance(text);
}

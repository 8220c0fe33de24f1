#pragma once

#include <QColor>

namespace colors {

inline QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

// The &H00BBGGRR& notation: blue in the high byte, red in the low one.
constexpr quint32 bgrToRgb(quint32 bgr)
{
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
inline QColor bgr(quint32 value)
{
    return QColor::fromRgb(bgrToRgb(value));
}

} // namespace colors

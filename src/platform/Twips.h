#pragma once

#include <QRect>
#include <QSize>
#include <QtMath>

// Geometry is given in twips: 1440 per inch, so 15 twips make one pixel at 96 dpi.
// A rectangle as the window tables give it: left, top, width, height in twips.
struct TwipsRect
{
    int left, top, width, height;
};

namespace twips {

constexpr int perPixel = 15;

inline int px(int t)
{
    return qRound(t / double(perPixel));
}
inline QSize size(int w, int h)
{
    return {px(w), px(h)};
}
// Left, top, width × height, each rounded on its own as a form designer would.
inline QRect rect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

inline QRect rect(const TwipsRect &r)
{
    return rect(r.left, r.top, r.width, r.height);
}

} // namespace twips

/*
 * Draws a fixed-width outline in a changeable colour on a transparent widget that ignores the
 * mouse.
 */
#include "OutlineShape.h"

#include <QPainter>

OutlineShape::OutlineShape(QWidget *parent, const QString &objectName, const QRect &geometry, int borderWidth,
                           const QColor &color)
    : QWidget(parent)
    , m_width(borderWidth)
    , m_color(color)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void OutlineShape::setBorderColor(const QColor &color)
{
    // An unchanged colour skips the repaint.
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void OutlineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = m_width;
    // The pen runs inside the rectangle, so the outline never leaves it.
    QRectF inner = QRectF(rect()).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    painter.setPen(QPen(m_color, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner);
}

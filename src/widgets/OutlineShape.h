#pragma once

#include <QColor>
#include <QWidget>

// A rectangle outline drawn over other controls; clicks go through it.
class OutlineShape : public QWidget
{
    Q_OBJECT
public:
    OutlineShape(QWidget *parent, const QString &objectName, const QRect &geometry, int borderWidth,
                 const QColor &color);

    QColor borderColor() const { return m_color; }
    void setBorderColor(const QColor &color);
    int borderWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width;
    QColor m_color;
};

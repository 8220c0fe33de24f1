#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

// The small set of looks the windows are built from: fixed client sizes in
// twips, flat background colours, frames without close box, centring.
namespace windowstyle {

enum class Frame {
    Standard,     // title bar with close box
    FixedNoClose, // fixed border, no close/minimise/maximise box, no task-bar entry
    Frameless,    // no frame at all, no task-bar entry
};

void setFrame(QWidget *window, Frame frame);
void setClientSize(QWidget *window, int widthTwips, int heightTwips);
void setBackground(QWidget *widget, const QColor &color);
void setForeground(QWidget *widget, const QColor &color);
void centreOnScreen(QWidget *window);

// A label placed in twips. Colours are applied only when valid.
QLabel *addLabel(QWidget *parent, const QString &objectName, const QString &text, int left, int top, int width,
                 int height, const QFont &font, const QColor &foreground = {}, const QColor &background = {});

// Single fixed border, as the designer's "single border" labels.
void setSingleBorder(QLabel *label);

// Grows or shrinks the label around its text, keeping its top-left corner.
void sizeToText(QLabel *label);

} // namespace windowstyle

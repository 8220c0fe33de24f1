#include "WindowStyle.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace windowstyle {

void setFrame(QWidget *window, Frame frame)
{
    Qt::WindowFlags flags = Qt::Window;
    switch (frame) {
    case Frame::Standard:
        flags |=
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case Frame::FixedNoClose:
        // Qt::Tool keeps the window out of the task bar; CustomizeWindowHint
        // without WindowCloseButtonHint removes the close box.
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case Frame::Frameless:
        flags = Qt::Tool | Qt::FramelessWindowHint;
        break;
    }
    window->setWindowFlags(flags);
}

void setClientSize(QWidget *window, int widthTwips, int heightTwips)
{
    window->setFixedSize(twips::size(widthTwips, heightTwips));
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QLabel *addLabel(QWidget *parent, const QString &objectName, const QString &text, int left, int top, int width,
                 int height, const QFont &font, const QColor &foreground, const QColor &background)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setGeometry(twips::rect(left, top, width, height));
    label->setFont(font);
    // "&" in these texts is literal, never an access key.
    label->setTextFormat(Qt::PlainText);
    if (foreground.isValid())
        setForeground(label, foreground);
    if (background.isValid())
        setBackground(label, background);
    return label;
}

void setSingleBorder(QLabel *label)
{
    // A plain QFrame box would take the text colour; the border stays black
    // whatever colour the text turns (the title blinks).
    // A style sheet replaces the palette's background, so it carries it over.
    QString sheet = QStringLiteral("QLabel { border: 1px solid black;");
    if (label->autoFillBackground())
        sheet += QStringLiteral(" background-color: %1;").arg(label->palette().color(QPalette::Window).name());
    label->setStyleSheet(sheet + QStringLiteral(" }"));
}

void sizeToText(QLabel *label)
{
    const QPoint topLeft = label->pos();
    label->adjustSize();
    label->move(topLeft);
}

} // namespace windowstyle

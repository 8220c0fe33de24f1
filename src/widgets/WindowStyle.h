#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The small set of looks the windows are built from: fixed client sizes in
// twips, flat background colours, frames without close box, centring.
namespace windowstyle {

enum class Frame {
    Standard, // title bar with close box
    // A dialog (the window manager's type "dialog", which gets the keyboard
    // back after a message box of its own) with a fixed border and no
    // close, minimise or maximise box, out of the task bar. Window managers
    // may draw a close box all the same: the window's closeEvent decides.
    FixedNoClose,
    // The same with a border that can be resized.
    ResizableNoClose,
    // No frame at all, out of the task bar, never takes the keyboard.
    Frameless,
};

void setFrame(QWidget *window, Frame frame);

// The window that opens a dialog without being its Qt parent (a parent
// that gets disabled disables its children): the window manager keeps the
// dialog above its opener and out of the task bar. Takes effect when the
// dialog is shown; a later call names another opener.
void setOpener(QWidget *dialog, QWidget *opener);
QWidget *opener(const QWidget *dialog);

// Keeps a top-level window out of the task bar on X11 (elsewhere, a dialog
// with an opener already is). Takes effect when it is shown.
void keepOutOfTaskBar(QWidget *window);

// Gives the keyboard to a window: brings it to the front and activates it,
// focus on the control given, or on the one it had.
void giveKeyboardTo(QWidget *window, QWidget *control = nullptr);

// While a dialog keeps another window disabled, that window passes the
// keyboard on to the dialog whenever the window manager gives it to it (a
// click on it, its task-bar entry after the two were minimised), as for a
// modal dialog: a disabled window would only swallow the keys.
void passKeyboardWhileDisabled(QWidget *disabledWindow, QWidget *dialog);
void setClientSize(QWidget *window, int widthTwips, int heightTwips);
void setBackground(QWidget *widget, const QColor &color);
void setForeground(QWidget *widget, const QColor &color);
void centreOnScreen(QWidget *window);

// A label placed in twips. Colours are applied only when valid.
QLabel *addLabel(QWidget *parent, const QString &objectName, const QString &text, int left, int top, int width,
                 int height, const QFont &font, const QColor &foreground = {}, const QColor &background = {});

// A push button placed in twips. A focused button takes Enter for itself
// (autoDefault), also outside a QDialog.
QPushButton *addButton(QWidget *parent, const QString &objectName, const QString &caption, int left, int top, int width,
                       int height);

// Single fixed border, as the designer's "single border" labels.
void setSingleBorder(QLabel *label);

// Grows or shrinks the label around its text, keeping its top-left corner.
void sizeToText(QLabel *label);

} // namespace windowstyle

/*
 * Gives windows their frame, place and look through free functions, and adds behaviour to a window
 * by attaching small helper QObjects to it. setOpener and keepOutOfTaskBar only record what they
 * ask for in one WindowHints child, found again by object name. That child's event filter applies
 * the recorded wishes on each Show, once a native window exists. passKeyboardWhileDisabled
 * attaches a KeyboardPasser, owned by the dialog, that turns activation of the disabled window
 * into giveKeyboardTo on the dialog. The other helpers convert twips to pixels and set palettes,
 * style sheets and geometry on labels and buttons.
 */
#include "WindowStyle.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace windowstyle {

namespace {

#if QT_CONFIG(xcb)
// The second argument 0 lets the server create the atom if it does not exist yet. A failed request
// gives XCB_ATOM_NONE. The reply is allocated by xcb and freed here, and std::free of a null reply
// does nothing.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}
#endif

// Adds _NET_WM_STATE_SKIP_TASKBAR to a window that the window manager has
// not mapped yet: Qt keeps the states it finds there when it shows it.
// Qt::Tool would do it too, but a tool window does not get the keyboard
// back from Openbox after a message box.
void skipTaskBar(QWindow *window)
{
#if QT_CONFIG(xcb)
    // Only an X11 session has this native interface; on any other platform the function returns
    // without doing anything.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(window->winId());
    // Reads at most 64 32-bit units of _NET_WM_STATE, so only the first 64 states are searched for
    // the skip atom.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    bool present = false;
    // A missing property, or one not in 32-bit format, counts as not holding the skip state, and
    // the state is then appended.
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count && !present; ++i)
            present = atoms[i] == skip;
    }
    std::free(reply);
    // The search keeps a second Show from adding the atom twice. Append mode adds one atom after
    // the existing ones, or creates the property if there is none.
    if (!present)
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
#else
    Q_UNUSED(window)
#endif
}

// hintsOf finds a window's WindowHints by this name, so it relies on no other direct child of the
// window carrying it.
const QString kHintsName = QStringLiteral("windowstyle-hints");

// Puts a dialog in its place among the windows each time it is shown: after
// Qt has made the native window, before the window manager sees it.
class WindowHints : public QObject
{
public:
    // Parented to the window, so it is deleted with the window and filters only that window's
    // events.
    explicit WindowHints(QWidget *window)
        : QObject(window)
    {
        setObjectName(kHintsName);
        window->installEventFilter(this);
    }

    // A QPointer goes null when the opener is deleted, so apply then sets no transient parent.
    QPointer<QWidget> opener;
    bool outOfTaskBar = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Show)
            apply(static_cast<QWidget *>(watched));
        // Never consumes the event: the window still handles its own Show as usual.
        return false;
    }

private:
    void apply(QWidget *window)
    {
        QWindow *handle = window->windowHandle();
        if (!handle)
            return;
        // The opener's top-level window is used, so any control can be passed as the opener. A
        // window named as its own opener gets no transient parent.
        QWindow *openerHandle = opener ? opener->window()->windowHandle() : nullptr;
        if (openerHandle && openerHandle != handle)
            handle->setTransientParent(openerHandle);
        if (outOfTaskBar)
            skipTaskBar(handle);
    }
};

WindowHints *hintsOf(const QWidget *window)
{
    // Searches direct children only, so hints on a child widget are never taken for the window's.
    return static_cast<WindowHints *>(window->findChild<QObject *>(kHintsName, Qt::FindDirectChildrenOnly));
}

WindowHints *ensureHints(QWidget *window)
{
    // Keeps one WindowHints per window; later calls change the fields of the existing one.
    if (WindowHints *hints = hintsOf(window))
        return hints;
    return new WindowHints(window);
}

// Watches a window for the dialog that keeps it disabled.
class KeyboardPasser : public QObject
{
public:
    // Owned by the dialog, so it stops watching when the dialog is deleted. m_watched is a
    // QPointer because the watched window may go first.
    KeyboardPasser(QWidget *watched, QWidget *dialog)
        : QObject(dialog)
        , m_watched(watched)
        , m_dialog(dialog)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Acts only while the window is disabled and the dialog is visible. Once the dialog is
        // hidden or the window is enabled again, its activations are left alone.
        if (watched == m_watched && event->type() == QEvent::WindowActivate && !m_watched->isEnabled()
            && m_dialog->isVisible()) {
            // After the activation has run its course, not inside it.
            QTimer::singleShot(0, m_dialog, [dialog = m_dialog] { giveKeyboardTo(dialog); });
        }
        return false;
    }

private:
    QPointer<QWidget> m_watched;
    QWidget *m_dialog;
};

} // namespace

void setFrame(QWidget *window, Frame frame)
{
    // Standard builds on Qt::Window by adding hints. The other cases replace the flags outright.
    Qt::WindowFlags flags = Qt::Window;
    switch (frame) {
    case Frame::Standard:
        flags |=
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case Frame::FixedNoClose:
        // CustomizeWindowHint without WindowCloseButtonHint asks for no close box.
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case Frame::ResizableNoClose:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;
        break;
    case Frame::Frameless:
        flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
        break;
    }
    // Changing the flags hides a widget that is already shown, so this belongs before the first
    // show.
    window->setWindowFlags(flags);
    // Every frame except Standard is kept out of the task bar. Choosing Standard does not clear a
    // flag set earlier.
    if (frame != Frame::Standard)
        keepOutOfTaskBar(window);
}

void setOpener(QWidget *dialog, QWidget *opener)
{
    // The opener takes effect at the window's next Show, not now.
    ensureHints(dialog)->opener = opener;
}

QWidget *opener(const QWidget *dialog)
{
    const WindowHints *hints = hintsOf(dialog);
    // Null both when no opener was set and when the opener has since been deleted.
    return hints ? hints->opener.data() : nullptr;
}

void keepOutOfTaskBar(QWidget *window)
{
    ensureHints(window)->outOfTaskBar = true;
}

void passKeyboardWhileDisabled(QWidget *disabledWindow, QWidget *dialog)
{
    // A null window attaches nothing. Each call adds another passer, even for a pair that already
    // has one.
    if (disabledWindow)
        new KeyboardPasser(disabledWindow, dialog);
}

void giveKeyboardTo(QWidget *window, QWidget *control)
{
    // A hidden or disabled window is neither raised nor activated.
    if (!window || !window->isVisible() || !window->isEnabled())
        return;
    window->raise();
    window->activateWindow();
    // Focuses the control only if it belongs to that window and can take focus; otherwise focus is
    // left to what activation restores.
    if (control && control->window() == window && control->isVisible() && control->isEnabled())
        control->setFocus(Qt::ActiveWindowFocusReason);
}

void setClientSize(QWidget *window, int widthTwips, int heightTwips)
{
    // A fixed size sets both the minimum and the maximum, so the user cannot resize the window.
    window->setFixedSize(twips::size(widthTwips, heightTwips));
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without autoFillBackground, a child widget would not paint the Window colour.
    // setSingleBorder also tests this flag to keep the colour.
    widget->setAutoFillBackground(true);
}

void setForeground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    // Text and ButtonText are set too, so line edits and buttons take the colour as well as
    // labels.
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}

void centreOnScreen(QWidget *window)
{
    // Falls back to the primary screen when the window has none yet. With no screen at all,
    // nothing moves.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame geometry includes the title bar, so the whole window, not only its client area, is
    // centred in the screen's available area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QLabel *addLabel(QWidget *parent, const QString &objectName, const QString &text, int left, int top, int width,
                 int height, const QFont &font, const QColor &foreground, const QColor &background)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // A width or height of 0 gives an empty label until the caller resizes it, as EditorPage does
    // for its title with sizeToText.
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

QPushButton *addButton(QWidget *parent, const QString &objectName, const QString &caption, int left, int top, int width,
                       int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(twips::rect(left, top, width, height));
    button->setAutoDefault(true);
    return button;
}

void setSingleBorder(QLabel *label)
{
    // A plain QFrame box would take the text colour; the border stays black
    // whatever colour the text turns (the title blinks).
    // A style sheet replaces the palette's background, so it carries it over.
    QString sheet = QStringLiteral("QLabel { border: 1px solid black;");
    // The colour goes in as its "#rrggbb" name. setBackground must therefore run before this call,
    // or the style sheet would drop the background.
    if (label->autoFillBackground())
        sheet += QStringLiteral(" background-color: %1;").arg(label->palette().color(QPalette::Window).name());
    label->setStyleSheet(sheet + QStringLiteral(" }"));
}

void sizeToText(QLabel *label)
{
    // The position is put back after adjustSize, so only the size changes.
    const QPoint topLeft = label->pos();
    label->adjustSize();
    label->move(topLeft);
}

} // namespace windowstyle

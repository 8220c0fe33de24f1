/*
 * Draws a push button in two stages: the style paints the frame, the pressed look and the focus
 * mark, then the caption is drawn separately with word wrapping. The size hint is made tall enough
 * for the wrapped lines. captionRect and paintEvent both use the style's SE_PushButtonContents
 * area, and every stage uses the shared captionFlags.
 */
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingButton::WrappingButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QRect WrappingButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The same area paintEvent draws into, before the shift applied to a pressed button.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QSize WrappingButton::sizeHint() const
{
    // As wide as a plain button, as high as the lines need.
    const QSize plain = QPushButton::sizeHint();
    // Lines are broken at the plain hint's width. The height adds the wrapped lines beyond the
    // first: a 30 px hint, 15 px lines and two lines give 30 + 30 − 15 = 45.
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, plain.width(), QWIDGETSIZE_MAX), captionFlags, text());
    return {plain.width(), qMax(plain.height(), lines.height() + plain.height() - fontMetrics().height())};
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The frame, the pressed look and the focus mark, without the caption.
    const QString caption = option.text;
    // With its text cleared, CE_PushButton draws everything except the caption.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A pressed or checked button shifts its caption by the style's metrics, as a plain button
    // does.
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    int flags = captionFlags;
    // Styles that hide access-key underlines get TextHideMnemonic, which still drops the "&" from
    // the caption.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    // Passing isEnabled makes the palette give the disabled text colour when the button is
    // disabled.
    painter.drawItemText(room, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

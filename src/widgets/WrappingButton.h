#pragma once

#include <QPushButton>

// A button whose caption, when it does not fit one line of the button,
// breaks between words onto the next lines, centred, as the buttons of the
// design did ("Autre élève" on two lines). A caption that fits stays on one
// line, like a plain button's. Access keys ("&Fermer") work as usual.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WrappingButton(const QString &text, QWidget *parent = nullptr);

    // Where the caption is drawn, inside the button's frame.
    QRect captionRect() const;
    // Qt's text flags the caption is drawn with.
    static constexpr int captionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

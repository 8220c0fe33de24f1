/*
 * Shows the frameless "Bravo !" window: six nested coloured outlines and the label start hidden,
 * and a 200 ms timer reveals one outline per tick, from the outermost inwards, and then the label.
 * The window deletes itself when closed.
 */
#include "BravoWindow.h"

#include "platform/SoundPlayer.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"
#include "widgets/WindowStyle.h"

#include <QLabel>
#include <QTimer>

namespace {

struct Line
{
    int left, top, width, height, border;
    quint32 rgb; // 0 stands for the system's window-text colour in Ligne(0)
};

// Each outline is inset 240 on every side from the one before, so its width and height shrink by
// 480, and its border is one thinner.
constexpr std::array<Line, BravoWindow::lineCount> kLines = {{
    {0, 0, 7455, 3975, 8, 0},
    {240, 240, 6975, 3495, 7, 0xFF0000},
    {480, 480, 6495, 3015, 6, 0x00C000},
    {720, 720, 6015, 2535, 5, 0x0000FF},
    {960, 960, 5535, 2055, 4, 0xFF00FF},
    {1200, 1200, 5055, 1575, 3, 0x000000},
}};

// Ticks 1 to 6 show Ligne(0) to Ligne(5) and tick 7 shows the label: the outermost line appears at
// 200 ms, the label at 1400 ms.
constexpr int kLabelTick = BravoWindow::lineCount + 1;

} // namespace

BravoWindow::BravoWindow(bool soundsOn, SoundPlayer *sounds)
    : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmBravo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bravo !"));
    windowstyle::setFrame(this, windowstyle::Frame::Frameless);
    windowstyle::setClientSize(this, 7545, 4065);
    windowstyle::setBackground(this, Qt::white);

    // Under the outlines: its white ground must not cut the innermost one.
    m_label = windowstyle::addLabel(this, QStringLiteral("Label1"), QStringLiteral("Bravo !"), 1440, 1200, 4575, 1605,
                                    fonts::font(fonts::timesNewRoman, 72), colors::rgb(255, 0, 0), Qt::white);
    m_label->setAlignment(Qt::AlignCenter);

    for (std::size_t i = 0; i < kLines.size(); ++i) {
        const Line &l = kLines[i];
        // Ligne(0) takes the palette's window-text colour, not its rgb field.
        const QColor colour = i == 0 ? palette().color(QPalette::WindowText) : QColor::fromRgb(l.rgb);
        m_lines[i] = new OutlineShape(this, QStringLiteral("Ligne(%1)").arg(i),
                                      twips::rect(l.left, l.top, l.width, l.height), l.border, colour);
    }
    m_animationTimer = new QTimer(this);
    m_animationTimer->setObjectName(QStringLiteral("Timer1"));
    m_animationTimer->setTimerType(Qt::PreciseTimer);
    m_animationTimer->setInterval(200);
    connect(m_animationTimer, &QTimer::timeout, this, &BravoWindow::onAnimationTick);

    // Creation, in order: animation from zero, label hidden, sound, lines hidden.
    m_animationTicks = 0;
    m_animationTimer->start();
    m_label->hide();
    // The sound needs both the switch and a player.
    if (soundsOn && sounds)
        sounds->play(Sound::Bravo);
    for (OutlineShape *line : m_lines)
        line->hide();

    windowstyle::centreOnScreen(this);
}

void BravoWindow::onAnimationTick()
{
    ++m_animationTicks;
    // Past tick 7 the timer keeps running and the counter keeps rising, but nothing more changes
    // on screen.
    if (m_animationTicks < kLabelTick)
        m_lines[std::size_t(m_animationTicks - 1)]->show();
    else if (m_animationTicks == kLabelTick)
        m_label->show();
}

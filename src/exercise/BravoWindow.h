#pragma once

#include <QWidget>

#include <array>

class OutlineShape;
class QLabel;
class QTimer;
class SoundPlayer;

// frmBravo: six nested rectangles appear from the outside in, one every
// 200 ms, then "Bravo !". Frameless and without close box: only the exercise
// windows' display timers open and close it.
class BravoWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int lineCount = 6;

    // Creation starts the animation; the Bravo sound plays when sounds are on.
    BravoWindow(bool soundsOn, SoundPlayer *sounds);

    int animationTicks() const { return m_animationTicks; }
    QTimer *animationTimer() const { return m_animationTimer; }
    OutlineShape *line(int index) const { return m_lines[std::size_t(index)]; }
    QLabel *label() const { return m_label; }

public slots:
    void onAnimationTick();

private:
    QTimer *m_animationTimer = nullptr;
    QLabel *m_label = nullptr;
    std::array<OutlineShape *, lineCount> m_lines{};
    int m_animationTicks = 0;
};

/*
 * Builds one exercise window from a row of the level table. It first sets the window's own
 * caption, frame, client size, background and font, then creates every label, frame, line edit,
 * button, progress bar and timer with the positions, fonts and colours that row selects. Positions
 * are given in the units that twips::rect and windowstyle::addLabel take. Three local helpers make
 * the frames, buttons and timers, and centred() finishes the labels. Every control is created with
 * the window as its parent, and build returns their pointers together in one ExerciseControls
 * value.
 */
#include "ExerciseControls.h"

#include "core/LevelTable.h"
#include "platform/Twips.h"
#include "widgets/Colors.h"
#include "widgets/Fonts.h"
#include "widgets/OutlineShape.h"
#include "widgets/WindowStyle.h"
#include "widgets/WrappingButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using windowstyle::addLabel;

namespace {

const char *const kTimes = fonts::timesNewRoman;

// The frames' borders are centred on the edge of their rectangle, as the
// form designer draws a thick outline: the outer half shows around the box,
// the inner half lies under it, so a verdict frame never covers the answer.
OutlineShape *addFrame(QWidget *parent, const QString &name, const TwipsRect &r, int border, const QColor &colour)
{
    // Integer halving: the border of 6 used for the item frame gives 3, so the rectangle grows by
    // 3 on each side. The border of 10 used for the verdict frame gives 5. An odd border would
    // lose its odd unit here.
    const int half = border / 2;
    auto *shape = new OutlineShape(parent, name, twips::rect(r).adjusted(-half, -half, half, half), border, colour);
    // lower() puts the frame beneath its siblings, so the label or answer box on the same
    // rectangle is drawn over the frame's inner half.
    shape->lower();
    return shape;
}

// Every button goes through here, so all of them share the wrapping caption, the tooltip and the
// auto-default rule below.
QPushButton *addButton(QWidget *parent, const char *name, const QString &text, const QString &toolTip,
                       const QRect &geometry, const QFont &font)
{
    // A caption too long for one line ("Autre élève") takes two.
    auto *button = new WrappingButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setToolTip(toolTip);
    // Enter belongs to the answer box, never to a button.
    button->setAutoDefault(false);
    return button;
}

// The timer is only configured here, never started; ExerciseWindow starts and stops each one by
// itself.
QTimer *addTimer(QWidget *parent, const char *name, int period)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    // PreciseTimer asks Qt to keep the millisecond period, so the count of display and greeting
    // ticks stays regular.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(period);
    return timer;
}

// Returns the same label so that a call can wrap addLabel in place. The border and word wrap are
// both off unless asked for.
QLabel *centred(QLabel *label, bool border = false, bool wrap = false)
{
    label->setAlignment(Qt::AlignCenter);
    if (border)
        windowstyle::setSingleBorder(label);
    label->setWordWrap(wrap);
    return label;
}

} // namespace

// Each size, font and position that differs between levels is read from level.window or
// level.timing. The other values are the same for every level.
ExerciseControls ExerciseControls::build(QWidget *w, const LevelInfo &level)
{
    w->setObjectName(QString::fromLatin1(level.window.windowName));
    w->setWindowTitle(QString::fromUtf8(level.caption));
    windowstyle::setFrame(w, windowstyle::Frame::Standard);
    windowstyle::setClientSize(w, 11880, 8655);
    windowstyle::setBackground(w, colors::rgb(0, 255, 255));
    w->setFont(fonts::font(kTimes, 12));

    ExerciseControls c;
    const QColor grey = colors::rgb(224, 224, 224);
    const QColor paleCyan = colors::rgb(192, 255, 255);
    // With smallFonts both boxes use 24-point bold. Otherwise the item is 42-point bold and the
    // answer 42-point regular.
    const QFont boxFont = level.window.smallFonts ? fonts::font(kTimes, 24, true) : fonts::font(kTimes, 42, true);
    const QFont answerFont = level.window.smallFonts ? fonts::font(kTimes, 24, true) : fonts::font(kTimes, 42);

    c.titleLabel = centred(addLabel(w, QStringLiteral("lblTitre"), QStringLiteral(" SCRIBOLINE "), 1170, 360, 4650, 885,
                                    fonts::font(kTimes, 36), colors::rgb(255, 0, 0), grey),
                           true);
    // Only the title is fitted to its text; the other labels keep their given size.
    windowstyle::sizeToText(c.titleLabel);
    c.levelLabel = centred(addLabel(w, QStringLiteral("lblNiveau"), levels::levelLabel(level.level), 7680, 375, 3255,
                                    855, fonts::font(kTimes, 36), {}, colors::rgb(255, 255, 128)),
                           true);

    // A level without instruction leaves instructionsLabel null, which is why ExerciseWindow tests
    // it before every use.
    if (level.instruction != Instruction::None) {
        const char *text =
            level.instruction == Instruction::Syllable ? levels::syllableInstruction : levels::wordInstruction;
        // Designed 975 high: the three lines of this font need 990.
        c.instructionsLabel =
            centred(addLabel(w, QStringLiteral("lblExplications"), QString::fromUtf8(text), 3113, 2640, 5655, 990,
                             fonts::font(kTimes, 14.25, true), colors::rgb(128, 0, 128)),
                    false, true);
        // The label itself reacts to no click; ExerciseWindow installs an event filter on it that
        // plays the narration.
        c.instructionsLabel->setToolTip(QStringLiteral("Clique ici pour écouter les explications."));
    }

    // The item label and its frame share this one rectangle, so the frame surrounds the label
    // exactly as addFrame widens it.
    const TwipsRect &item = level.window.itemBox;
    c.itemLabel = centred(addLabel(w, QStringLiteral("lblMotDép"), QString(), item.left, item.top, item.width,
                                   item.height, boxFont, Qt::black, Qt::white),
                          true);
    c.itemFrame = addFrame(w, QStringLiteral("Shape1"), item, 6, colors::rgb(0, 64, 0));

    c.answerBox = new QLineEdit(w);
    c.answerBox->setObjectName(QStringLiteral("txtMotFin"));
    c.answerBox->setGeometry(twips::rect(level.window.answerBox));
    c.answerBox->setFont(answerFont);
    c.answerBox->setAlignment(Qt::AlignCenter);
    // The large type fills the box: no room for inner margins.
    c.answerBox->setTextMargins(0, 0, 0, 0);
    // During the verdict the box is disabled, but the pupil must still read
    // the answer beside its green or red frame.
    QPalette answerPalette = c.answerBox->palette();
    answerPalette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    c.answerBox->setPalette(answerPalette);
    // The verdict frame starts green; checkAnswer sets green or red before each show.
    c.verdictFrame = addFrame(w, QStringLiteral("Shape2"), level.window.answerFrame, 10, colors::rgb(0, 255, 0));

    const QFont buttonFont = fonts::font(fonts::msSansSerif, 18);
    c.startButton = addButton(
        w, "cmdCommencer", QStringLiteral("&Commencer"), QStringLiteral("Clique ici pour commencer l'exercice."),
        twips::rect(level.window.startButtonLeft, level.window.startButtonTop, 2295, 615), buttonFont);
    c.closeButton = addButton(w, "cmdFermer", QStringLiteral("&Fermer"),
                              QStringLiteral("Clique ici pour fermer cette fenêtre et revenir à la page de départ."),
                              twips::rect(5213, 7740, 1455, 615), buttonFont);
    // Created after cmdFermer so that it is drawn above it where they overlap.
    c.restartButton = addButton(w, "cmdRecommencer", QStringLiteral("&Commencer"),
                                QStringLiteral("Clique ici pour valider ta réponse."),
                                twips::rect(4800, 7680, 2175, 735), buttonFont);
    // This button gets a smaller bold Times font than the others, which helps its two-line caption
    // fit its narrower box.
    c.anotherPupilButton = addButton(w, "cmdNE", QStringLiteral("Autre élève"),
                                     QStringLiteral("Cliquez ici pour changer d'élève et garder la même activité."),
                                     twips::rect(7200, 7680, 1095, 735), fonts::font(kTimes, 14.25, true));

    c.progressBar = new QProgressBar(w);
    c.progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    c.progressBar->setGeometry(twips::rect(level.window.progressLeft, 6960, 4695, 375));
    // The range 0 to 100 takes the points as they are, since checkAnswer passes m_series.points()
    // straight to setValue.
    c.progressBar->setRange(0, 100);
    c.progressBar->setValue(0);
    c.progressBar->setTextVisible(false);

    const QFont small = fonts::font(kTimes, 12, true, true);
    // Fixed-size labels break their text over lines where it is too long.
    c.trialsCaption =
        centred(addLabel(w, QStringLiteral("lblEssais"), QStringLiteral("Nombre d'essais sur %1").arg(series::trials),
                         6000, 6840, 1695, 615, small, colors::rgb(0, 0, 255), paleCyan),
                false, true);
    c.trialNumberLabel = centred(
        addLabel(w, QStringLiteral("lblNbEssais"), QString(), 7920, 6840, 735, 615, fonts::font(kTimes, 24), {}, grey),
        true);
    c.scoreCaption =
        centred(addLabel(w, QStringLiteral("lblScore"), QStringLiteral("Score sur %1").arg(series::maxScore), 9600,
                         6840, 855, 615, small, colors::rgb(192, 0, 192), paleCyan),
                false, true);
    c.pointsLabel = centred(
        addLabel(w, QStringLiteral("lblNbPoints"), QString(), 10680, 6840, 855, 615, fonts::font(kTimes, 24), {}, grey),
        true);
    c.pupilNameLabel =
        centred(addLabel(w, QStringLiteral("lblNomElève"), QString(), 600, 7800, 3975, 495,
                         fonts::font(kTimes, 18.75, true), colors::rgb(0, 0, 255), colors::rgb(192, 192, 255)),
                true);
    c.classLabel = centred(addLabel(w, QStringLiteral("lblClasse"), QString(), 8880, 7800, 1815, 495,
                                    fonts::font(kTimes, 18.75, true), {}, colors::rgb(255, 224, 192)),
                           true);

    // Bravo, feedback and Fin all tick every 1000 ms. Only the display period comes from the
    // level's timing.
    c.bravoTimer = addTimer(w, "Timer1", 1000);
    c.displayTimer = addTimer(w, "Timer2", level.timing.displayPeriod);
    c.feedbackTimer = addTimer(w, "Timer3", 1000);
    c.finTimer = addTimer(w, "Timer4", 1000);
    return c;
}

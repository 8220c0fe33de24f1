/*
 * Runs the exercise of one level inside one window. ItemDraw loads the list, draws the items and
 * keeps the current one, SeriesState counts ticks, trials, Enter presses and points, and this
 * class moves the controls from ExerciseControls between the phases. A series starts from onStart
 * or onRestart. Each trial then runs display ticks (the item, then the answer box), Enter,
 * checkAnswer, feedback ticks and nextTrial, until SeriesState reports the series over. endSeries
 * then appends the score to the pupil's result file and starts the Bravo or Fin timer, which
 * drives the greeting windows this window shares with the others.
 */
#include "ExerciseWindow.h"

#include "GreetingWindows.h"
#include "core/LevelTable.h"
#include "core/ResultFile.h"
#include "core/Session.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "widgets/Colors.h"
#include "widgets/OutlineShape.h"
#include "widgets/WindowStyle.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor kGreen = colors::rgb(0, 255, 0);
const QColor kRed = colors::rgb(255, 0, 0);
} // namespace

// Members are initialised in their declaration order. m_info must stay declared before m_c,
// because ExerciseControls::build reads it.
ExerciseWindow::ExerciseWindow(int level, Session &session, const Services &services, GreetingWindows &greetings,
                               QWidget *parent)
    : QWidget(parent)
    , m_level(level)
    , m_info(levels::info(level))
    , m_session(session)
    , m_services(services)
    , m_greetings(greetings)
    , m_c(ExerciseControls::build(this, m_info))
    , m_draw(m_info.listSize)
    , m_series(m_info)
{
    // Closing discards the window and its series; the next level button
    // click builds a fresh one that reads the list again.
    setAttribute(Qt::WA_DeleteOnClose);
    // Controls are connected before create(), so the timers that create() stops are already wired
    // to their slots.
    connectControls();
    create();
    windowstyle::centreOnScreen(this);
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::connectControls()
{
    connect(m_c.startButton, &QPushButton::clicked, this, &ExerciseWindow::onStart);
    connect(m_c.restartButton, &QPushButton::clicked, this, &ExerciseWindow::onRestart);
    connect(m_c.anotherPupilButton, &QPushButton::clicked, this, &ExerciseWindow::onAnotherPupil);
    connect(m_c.closeButton, &QPushButton::clicked, this, &ExerciseWindow::onClose);
    connect(m_c.bravoTimer, &QTimer::timeout, this, &ExerciseWindow::onBravoTimerTick);
    connect(m_c.displayTimer, &QTimer::timeout, this, &ExerciseWindow::onDisplayTimerTick);
    connect(m_c.feedbackTimer, &QTimer::timeout, this, &ExerciseWindow::onFeedbackTimerTick);
    connect(m_c.finTimer, &QTimer::timeout, this, &ExerciseWindow::onFinTimerTick);
    m_c.answerBox->installEventFilter(this);
    if (m_c.instructionsLabel)
        m_c.instructionsLabel->installEventFilter(this);
}

// Creation, in its order: seed, greeting counts, timers, hidden controls,
// names from the session, the word list, the first "&Commencer".
void ExerciseWindow::create()
{
    // Each window gets its own random source, so draws in one window do not shift those of
    // another.
    m_random = m_services.random->create();
    m_series.resetGreetings();
    for (QTimer *timer : {m_c.bravoTimer, m_c.displayTimer, m_c.feedbackTimer, m_c.finTimer})
        timer->stop();
    for (QWidget *control : std::initializer_list<QWidget *>{m_c.progressBar, m_c.trialNumberLabel, m_c.closeButton,
                                                             m_c.itemFrame, m_c.verdictFrame, m_c.anotherPupilButton})
        control->hide();
    copyNamesFromSession();
    for (QWidget *control : std::initializer_list<QWidget *>{m_c.itemLabel, m_c.trialsCaption, m_c.scoreCaption,
                                                             m_c.pointsLabel, m_c.answerBox})
        control->hide();
    // A missing or incomplete list is not reported here: it is left in m_draw.problem(), which
    // ExerciseController::showLevel reads before showing the window.
    m_draw.loadWordList(m_level);
    m_c.startButton->show();
    m_c.restartButton->hide();
    if (m_c.instructionsLabel)
        m_c.instructionsLabel->show();
}

void ExerciseWindow::copyNamesFromSession()
{
    m_c.classLabel->setText(m_session.currentClass());
    m_c.pupilNameLabel->setText(m_session.currentPupil());
}

QString ExerciseWindow::pupilName() const
{
    return m_c.pupilNameLabel->text();
}

void ExerciseWindow::setPupilName(const QString &name)
{
    m_c.pupilNameLabel->setText(name);
}

QString ExerciseWindow::className() const
{
    return m_c.classLabel->text();
}

void ExerciseWindow::onInstructions()
{
    if (!m_session.soundsOn())
        return;
    m_services.sounds->play(m_info.instruction == Instruction::Syllable ? Sound::SyllableNarration
                                                                        : Sound::WordNarration);
}

void ExerciseWindow::onStart()
{
    m_c.startButton->hide();
    if (m_c.instructionsLabel)
        m_c.instructionsLabel->hide();
    m_c.trialNumberLabel->show();
    m_c.progressBar->show();
    m_c.progressBar->setValue(0);
    // Both counters restart together: SeriesState for trials and points, ItemDraw for the items
    // drawn in this series.
    m_series.startSeries();
    m_draw.startSeries();
    m_c.trialNumberLabel->setText(QStringLiteral("1"));
    m_c.closeButton->show();
    // Fermer stays visible but disabled during the series; endSeries enables it.
    m_c.closeButton->setEnabled(false);
    m_c.itemFrame->show();
    m_c.verdictFrame->hide();
    m_c.anotherPupilButton->hide();
    copyNamesFromSession();
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_c.itemLabel, m_c.trialsCaption, m_c.scoreCaption, m_c.pointsLabel})
        control->show();
    drawItem();
    // startItem comes after drawItem, so the display ticks count from an item already on screen.
    m_series.startItem();
    m_c.displayTimer->start();
}

void ExerciseWindow::drawItem()
{
    m_c.itemLabel->setText(m_draw.drawItem(*m_random));
}

void ExerciseWindow::onDisplayTimerTick()
{
    // While displayTick() returns true, the item is rewritten and the answer box kept away. The
    // first false tick swaps them, and later false ticks only repeat the hide, because
    // showAnswerBox returns early.
    if (m_series.displayTick()) {
        m_c.itemLabel->setText(m_draw.currentItem());
        releaseAnswerBoxFocus();
        m_c.answerBox->hide();
        return;
    }
    m_c.itemLabel->setText(QString());
    m_c.itemLabel->hide();
    m_c.itemFrame->hide();
    showAnswerBox();
}

void ExerciseWindow::releaseAnswerBoxFocus()
{
    // Qt would hand the focus to the next button, and a Space typed while
    // the answer box is away would press "&Fermer": the window keeps it.
    if (m_c.answerBox->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::showAnswerBox()
{
    // Without this check each display tick after the swap would pull the focus back into the box.
    if (!m_c.answerBox->isHidden())
        return;
    m_c.answerBox->show();
    // The pupil types at once, without reaching for the mouse.
    m_c.answerBox->setFocus(Qt::OtherFocusReason);
}

void ExerciseWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // An answer box that appeared while the pupil dialog had this window
    // disabled could not take the focus; it takes it when the window is back.
    if (event->type() == QEvent::EnabledChange && isEnabled() && !m_c.answerBox->isHidden()
        && !m_c.answerBox->testAttribute(Qt::WA_Disabled))
        m_c.answerBox->setFocus(Qt::OtherFocusReason);
}

bool ExerciseWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Both the main Return key and the keypad Enter are consumed here, so the line edit itself
    // never receives them.
    if (watched == m_c.answerBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onAnswerEnter();
            return true;
        }
    }
    if (watched == m_c.instructionsLabel && event->type() == QEvent::MouseButtonRelease) {
        onInstructions();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ExerciseWindow::onAnswerEnter()
{
    // pressEnter() decides whether this press is judged; the later presses of the same trial do
    // nothing.
    if (m_series.pressEnter())
        checkAnswer();
}

void ExerciseWindow::checkAnswer()
{
    const SeriesState::Verdict verdict = m_series.judge(m_c.answerBox->text(), m_draw.currentItem());
    // A correct answer leaves the display timer running, and nextTrial restarts it. A wrong one
    // stops it at once.
    if (verdict.correct) {
        if (m_session.soundsOn())
            m_services.sounds->play(Sound::Success);
        // The bar and the points label both show the new total; a wrong answer leaves both
        // unchanged.
        m_c.progressBar->setValue(m_series.points());
        m_c.pointsLabel->setText(QString::number(m_series.points()));
        m_c.verdictFrame->show();
        m_c.verdictFrame->setBorderColor(kGreen);
        releaseAnswerBoxFocus();
        // The box is disabled rather than hidden, so the answer stays readable beside the frame
        // until the feedback ends.
        m_c.answerBox->setEnabled(false);
    } else {
        m_c.verdictFrame->show();
        m_c.verdictFrame->setBorderColor(kRed);
        releaseAnswerBoxFocus();
        m_c.answerBox->setEnabled(false);
        m_c.displayTimer->stop();
    }
    m_c.feedbackTimer->start();
}

void ExerciseWindow::onFeedbackTimerTick()
{
    // Until feedbackTick() returns true the frame is shown again on each tick. When it does, the
    // answer is cleared and the next trial begins.
    if (!m_series.feedbackTick()) {
        m_c.verdictFrame->show();
        return;
    }
    m_c.answerBox->clear();
    releaseAnswerBoxFocus();
    m_c.answerBox->hide();
    m_c.verdictFrame->hide();
    nextTrial();
}

void ExerciseWindow::nextTrial()
{
    m_c.feedbackTimer->stop();
    // The box is enabled again before the series may end, so a restarted series does not start
    // with a disabled box.
    m_c.answerBox->setEnabled(true);
    const bool over = m_series.nextTrial();
    // endTrial runs even when the series is over, so ItemDraw closes the last trial as it does
    // every other.
    m_draw.endTrial();
    if (over) {
        endSeries();
        return;
    }
    m_c.trialNumberLabel->setText(QString::number(m_series.trialNumber()));
    for (QWidget *control : std::initializer_list<QWidget *>{m_c.itemLabel, m_c.itemFrame, m_c.trialsCaption,
                                                             m_c.scoreCaption, m_c.pointsLabel})
        control->show();
    drawItem();
    m_series.startItem();
    // Restarting also restarts the period of a timer still running after a
    // correct answer, so every item stays on screen for the full time.
    m_c.displayTimer->start();
}

void ExerciseWindow::endSeries()
{
    // The Fermer button was kept disabled for the whole series; it becomes usable only here.
    m_c.closeButton->setEnabled(true);
    m_c.displayTimer->stop();
    m_c.itemLabel->hide();
    m_c.itemFrame->hide();
    m_c.verdictFrame->hide();
    // The result is saved before the greeting timer starts, so a write error box appears before
    // Bravo or Fin.
    saveResult();
    m_c.anotherPupilButton->show();
    // The points alone choose the greeting: earnsBravo decides between the two timers.
    if (SeriesState::earnsBravo(m_series.points()))
        m_c.bravoTimer->start();
    else
        m_c.finTimer->start();
}

void ExerciseWindow::saveResult()
{
    // The window's own pupil label: the pupil dialog may have changed it
    // during the series, and the line then goes to the new pupil.
    const ResultFile file(pupilName());
    QString error;
    // If append fails, the error box names the reason and the session receives no ResultWritten
    // event.
    if (!file.append(m_level, m_series.points(), m_services.clock->today(), &error)) {
        m_services.boxes->error(this, error);
        return;
    }
    m_session.applyMenuEvent(MenuEvent::ResultWritten);
}

void ExerciseWindow::onBravoTimerTick()
{
    // The same timer opens and closes the greeting. The window is shown while bravoTick() returns
    // true and closed on the first false tick.
    if (m_series.bravoTick())
        m_greetings.showBravo(this);
    else
        m_greetings.closeBravo();
}

void ExerciseWindow::onFinTimerTick()
{
    // Fin follows the same pattern as Bravo, driven by finTick().
    if (m_series.finTick())
        m_greetings.showFin(this);
    else
        m_greetings.closeFin();
}

void ExerciseWindow::onAnotherPupil()
{
    // The labels are cleared before the signal is sent. The pupil dialog then writes the new name
    // into pupilNameLabel through setPupilName.
    m_c.anotherPupilButton->hide();
    m_series.clearTrialNumber();
    m_c.trialNumberLabel->clear();
    m_c.pointsLabel->clear();
    m_c.pupilNameLabel->clear();
    m_c.progressBar->setValue(0);
    emit anotherPupilRequested();
    // The restart button appears only after the signal has been handled, in place of the Fermer
    // button it overlaps.
    m_c.restartButton->show();
}

void ExerciseWindow::onRestart()
{
    m_c.restartButton->hide();
    m_c.progressBar->setValue(0);
    m_series.startSeries();
    m_c.pointsLabel->setText(QStringLiteral("0"));
    m_c.trialNumberLabel->setText(QStringLiteral("1"));
    // No frame around the first item of a restarted series.
    m_c.itemLabel->show();
    m_draw.startSeries();
    drawItem();
    // The greeting counters and timers are reset here so that a Bravo or Fin from the previous
    // series stops ticking.
    m_series.resetGreetings();
    m_c.bravoTimer->stop();
    m_c.finTimer->stop();
    m_series.startItem();
    m_c.displayTimer->start();
}

void ExerciseWindow::onClose()
{
    close();
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // Every timer is stopped, so no tick reaches a window that WA_DeleteOnClose is about to
    // delete.
    for (QTimer *timer : {m_c.bravoTimer, m_c.displayTimer, m_c.feedbackTimer, m_c.finTimer})
        timer->stop();
    // A greeting has no close box: it would otherwise stay on the screen.
    m_greetings.closeShownBy(this);
    QWidget::closeEvent(event);
}

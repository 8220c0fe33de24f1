/*
 * Plays one exercise window as a scripted pupil, driven only by timers and by an event filter on
 * four of the window's controls. start() clicks the start button after a delay. Each Show of the
 * answer box schedules answer(), which fills the box and posts Return. Each Show of the
 * other-pupil button schedules nextSeries(). Times in milliseconds from the shared clock are held
 * in m_shownAt, m_paintPendingFrom and m_enterAt, and each goes back to -1 once its sample is
 * pushed. The caller's clock and LevelSamples must outlive the driver.
 */
#include "TrialDriver.h"

#include "core/LevelTable.h"
#include "exercise/ExerciseWindow.h"
#include "widgets/OutlineShape.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The expected time on screen is showLimit times displayPeriod; with 3 and 1000 ms it is 3000 ms.
TrialDriver::TrialDriver(ExerciseWindow *window, int series, const QElapsedTimer &clock, LevelSamples &samples,
                         QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_seriesLeft(series)
    , m_clock(clock)
    , m_samples(samples)
    , m_expectedVisible(double(window->levelInfo().timing.showLimit) * window->levelInfo().timing.displayPeriod)
{
    const ExerciseControls &c = window->controls();
    for (QObject *watched :
         std::initializer_list<QObject *>{c.itemLabel, c.answerBox, c.verdictFrame, c.anotherPupilButton})
        watched->installEventFilter(this);
}

void TrialDriver::start(int delayMs)
{
    // The click is queued for delayMs, so start() returns at once and nothing runs until the event
    // loop does.
    QTimer::singleShot(delayMs, m_window->controls().startButton, &QPushButton::click);
}

bool TrialDriver::eventFilter(QObject *watched, QEvent *event)
{
    const ExerciseControls &c = m_window->controls();
    const QEvent::Type type = event->type();
    if (watched == c.itemLabel) {
        if (type == QEvent::Show) {
            m_shownAt = now();
            m_paintPendingFrom = m_shownAt;
        } else if (type == QEvent::Paint && m_paintPendingFrom >= 0) {
            m_samples.showToPaint.push_back(now() - m_paintPendingFrom);
            m_paintPendingFrom = -1;
        } else if (type == QEvent::Hide && m_shownAt >= 0) {
            // A signed error: a negative value means the item was hidden before the expected time.
            m_samples.visibleError.push_back(now() - m_shownAt - m_expectedVisible);
            m_shownAt = -1;
        }
    } else if (watched == c.answerBox && type == QEvent::Show) {
        // A quick pupil: between 150 and 400 ms, always well within fastLimit.
        QTimer::singleShot(150 + (m_trial * 37) % 250, this, &TrialDriver::answer);
    } else if (watched == c.verdictFrame && type == QEvent::Show && m_enterAt >= 0) {
        m_samples.verdict.push_back(now() - m_enterAt);
        m_enterAt = -1;
    } else if (watched == c.anotherPupilButton && type == QEvent::Show) {
        QTimer::singleShot(100, this, &TrialDriver::nextSeries);
    }
    // Events are only observed, never consumed, so the window behaves as it would without the
    // driver.
    return QObject::eventFilter(watched, event);
}

void TrialDriver::answer()
{
    QLineEdit *box = m_window->controls().answerBox;
    // One answer in five is wrong, so the path that stops the display timer
    // is timed too.
    const bool wrong = ++m_trial % 5 == 0;
    box->setText(wrong ? QStringLiteral("#") : m_window->currentItem());
    // The stamp is taken before posting, so the verdict time includes the wait in the event queue.
    m_enterAt = now();
    QCoreApplication::postEvent(box,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
}

void TrialDriver::nextSeries()
{
    // Decrements before testing: with series 2 the first call restarts, the second emits
    // finished(); series 0 or less finishes on the first call.
    if (--m_seriesLeft <= 0) {
        emit finished();
        return;
    }
    const ExerciseControls &c = m_window->controls();
    c.anotherPupilButton->click();
    m_window->setPupilName(QStringLiteral("Banc d'essai"));
    c.restartButton->click();
}

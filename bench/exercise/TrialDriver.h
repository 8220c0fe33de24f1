#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <vector>

class ExerciseWindow;

// Samples in milliseconds, for one level.
struct LevelSamples
{
    std::vector<double> visibleError; // item on screen minus showLimit x displayPeriod
    std::vector<double> showToPaint;  // item box shown until it is first painted
    std::vector<double> verdict;      // Enter posted until the verdict frame is shown
};

// Plays whole series in one exercise window like a pupil would, through the
// event loop: waits for the answer box, types after a short pause, posts the
// Enter key, and starts the next series with "Autre élève". It times the
// item box's Show and Hide events and the verdict frame's Show event with a
// monotonic clock.
class TrialDriver : public QObject
{
    Q_OBJECT
public:
    TrialDriver(ExerciseWindow *window, int series, const QElapsedTimer &clock, LevelSamples &samples,
                QObject *parent = nullptr);

    void start(int delayMs);

signals:
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer();
    void nextSeries();
    double now() const { return m_clock.nsecsElapsed() / 1e6; }

    ExerciseWindow *m_window;
    int m_seriesLeft;
    const QElapsedTimer &m_clock;
    LevelSamples &m_samples;
    double m_expectedVisible;
    double m_shownAt = -1;
    double m_paintPendingFrom = -1;
    double m_enterAt = -1;
    int m_trial = 0;
};

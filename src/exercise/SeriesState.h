#pragma once

#include "core/LevelTable.h"

#include <QString>

// The counters of one exercise window's series and the rules that move them:
// how long the item stays, when an Enter counts, what an answer earns, when
// the verdict is over and when each greeting window shows. The window calls
// these from its timers and buttons and only does the showing and hiding.
class SeriesState
{
public:
    static constexpr int verdictTicks = 3;    // the green or red frame stays 3 s
    static constexpr int bravoShownBelow = 4; // frmBravo from 1 s to 4 s
    static constexpr int finShownUpTo = 2;    // frmFin from 1 s to 3 s

    explicit SeriesState(const LevelInfo &level);

    // points 0, trial 1, no Enter yet.
    void startSeries();
    // At every draw: the item's time starts again.
    void startItem();

    // One display-timer tick; true while the item stays on screen.
    bool displayTick();
    // One Enter in the answer box; true only for the first of the trial.
    bool pressEnter();

    struct Verdict
    {
        bool correct;
        int added; // fastPoints, slowPoints or 0
    };
    // Exact comparison: case, accents and blanks all count.
    Verdict judge(const QString &answer, const QString &item);
    // One feedback-timer tick; true when the verdict has been shown long enough.
    bool feedbackTick();
    // Moves to the next trial; true when the tenth trial is over.
    bool nextTrial();

    // One tick of the Bravo or Fin display timer; true while its window shows.
    bool bravoTick();
    bool finTick();
    void resetGreetings();

    static bool isCorrect(const QString &answer, const QString &item) { return answer == item; }
    // fastPoints while displayTicks < fastLimit, slowPoints after, 0 for a wrong answer.
    static int pointsFor(bool correct, int displayTicks, int fastLimit);
    static bool earnsBravo(int points) { return points >= series::bravoScore; }

    int showLimit() const { return m_showLimit; }
    int fastLimit() const { return m_fastLimit; }
    int points() const { return m_points; }
    int trialNumber() const { return m_trialNumber; }
    int enterCount() const { return m_enterCount; }
    int displayTicks() const { return m_displayTicks; }
    int feedbackTicks() const { return m_feedbackTicks; }
    int bravoTicks() const { return m_bravoTicks; }
    int finTicks() const { return m_finTicks; }

    // Cleared by "Autre élève" before the next pupil takes over.
    void clearTrialNumber() { m_trialNumber = 0; }

private:
    int m_showLimit;
    int m_fastLimit;
    int m_points = 0;
    int m_trialNumber = 0;
    int m_enterCount = 0;
    int m_displayTicks = 0;
    int m_feedbackTicks = 0;
    int m_bravoTicks = 0;
    int m_finTicks = 0;
};

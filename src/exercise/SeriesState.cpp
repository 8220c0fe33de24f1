/*
 * Moves the counters of one series through a fixed order of calls: startSeries(), then for each
 * trial startItem(), displayTick() and pressEnter() until judge(), feedbackTick() until the
 * verdict is over, then nextTrial(). The greeting counters run on their own and are only zeroed by
 * resetGreetings().
 */
#include "SeriesState.h"

#include "core/LevelTable.h"

SeriesState::SeriesState(const LevelInfo &level)
    : m_showLimit(level.timing.showLimit)
    , m_fastLimit(level.timing.fastLimit)
{
}

void SeriesState::startSeries()
{
    m_points = 0;
    m_trialNumber = 1;
    m_enterCount = 0;
}

void SeriesState::startItem()
{
    m_displayTicks = 0;
    m_feedbackTicks = 0;
}

bool SeriesState::displayTick()
{
    ++m_displayTicks;
    // With showLimit 5, ticks 1..4 answer true and the fifth false.
    return m_displayTicks < m_showLimit;
}

bool SeriesState::pressEnter()
{
    ++m_enterCount;
    return m_enterCount == 1;
}

int SeriesState::pointsFor(bool correct, int displayTicks, int fastLimit)
{
    if (!correct)
        return 0;
    // Example: fastLimit 3, a correct answer after 2 ticks earns fastPoints, after 3 slowPoints.
    return displayTicks < fastLimit ? series::fastPoints : series::slowPoints;
}

SeriesState::Verdict SeriesState::judge(const QString &answer, const QString &item)
{
    const bool correct = isCorrect(answer, item);
    const int added = pointsFor(correct, m_displayTicks, m_fastLimit);
    m_points += added;
    m_feedbackTicks = 0;
    return {correct, added};
}

bool SeriesState::feedbackTick()
{
    ++m_feedbackTicks;
    return m_feedbackTicks >= verdictTicks;
}

bool SeriesState::nextTrial()
{
    m_enterCount = 0;
    ++m_trialNumber;
    // trialNumber starts at 1, so this answers true as it goes past series::trials.
    return m_trialNumber == series::trials + 1;
}

bool SeriesState::bravoTick()
{
    ++m_bravoTicks;
    return m_bravoTicks < bravoShownBelow;
}

bool SeriesState::finTick()
{
    ++m_finTicks;
    // Ticks 1 and 2 answer true, the third false.
    return m_finTicks <= finShownUpTo;
}

void SeriesState::resetGreetings()
{
    m_bravoTicks = 0;
    m_finTicks = 0;
}

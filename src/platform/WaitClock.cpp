/*
 * The real WaitClock: Qt's monotonic precise timer and a thread sleep, shared through one static
 * instance.
 */
#include "WaitClock.h"

#include <QDeadlineTimer>
#include <QThread>

qint64 SystemWaitClock::elapsedMs() const
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

void SystemWaitClock::sleepMs(int milliseconds)
{
    // A negative wait sleeps zero.
    QThread::msleep(ulong(qMax(0, milliseconds)));
}

WaitClock *SystemWaitClock::instance()
{
    static SystemWaitClock clock;
    return &clock;
}

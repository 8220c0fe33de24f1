#pragma once

#include "platform/WaitClock.h"

// Time that moves only when the code under test sleeps: ten seconds of
// waiting for a lock cost nothing, and the folder's own clock (file dates)
// stands still meanwhile.
class FakeWaitClock : public WaitClock
{
public:
    qint64 elapsedMs() const override { return now; }
    void sleepMs(int milliseconds) override
    {
        now += milliseconds;
        ++sleeps;
    }
    qint64 now = 1000000;
    int sleeps = 0;
};

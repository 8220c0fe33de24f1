#pragma once

#include <QtGlobal>

// The monotonic time a lock waits by, and the pause between two tries.
// Tests hand in a clock that moves on when asked to sleep, so waiting ten
// seconds for a lock to go stale takes no time at all.
class WaitClock
{
public:
    virtual ~WaitClock() = default;
    // Milliseconds since an arbitrary start; never goes back.
    virtual qint64 elapsedMs() const = 0;
    virtual void sleepMs(int milliseconds) = 0;
};

class SystemWaitClock : public WaitClock
{
public:
    qint64 elapsedMs() const override;
    void sleepMs(int milliseconds) override;

    // The one the program waits by, when no other is handed in: one clock
    // for every lock, so that a lock dated in the future is aged across
    // several tries.
    static WaitClock *instance();
};

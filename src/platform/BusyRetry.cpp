/*
 * Retries a file-system step that answers an errno value while the error is one the caller
 * accepts, sleeping between tries on a WaitClock that tests can replace.
 */
#include "BusyRetry.h"

#include "WaitClock.h"

#include <QtGlobal>

#include <cerrno>

namespace busyretry {

bool isBusy(int error)
{
    return error == EBUSY || error == ETXTBSY || error == EEXIST;
}

int run(const std::function<int()> &step, int capMs, WaitClock *clock, bool (*retryOn)(int error))
{
    if (!clock)
        clock = SystemWaitClock::instance();
    const qint64 start = clock->elapsedMs();
    int pause = 5;
    for (;;) {
        const int answer = step();
        if (answer == 0 || !retryOn(answer))
            return answer;
        const qint64 waited = clock->elapsedMs() - start;
        if (waited >= capMs)
            return answer;
        clock->sleepMs(int(qMin<qint64>(pause, capMs - waited)));
        // Pauses run 5, 10, 20, 40, 50, 50... ms, each cut to what is left of capMs.
        pause = qMin(pause * 2, 50);
    }
}

} // namespace busyretry

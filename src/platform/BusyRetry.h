#pragma once

#include <functional>

class WaitClock;

// On a network share, a file that another PC holds open cannot be replaced
// or deleted for a moment: ::rename() over it answers EEXIST (EBUSY through
// the same mount), ::unlink() and ::rmdir() EBUSY. The other PC closes it
// within milliseconds, so such a step is tried again, with short pauses,
// before it fails. A holder of a lock retries for capMs at most, far less
// than the time after which its lock would look stale.
namespace busyretry {

constexpr int capMs = 3000;

// EBUSY, ETXTBSY, and EEXIST (a step given to run() that may answer EEXIST
// for another reason must not be retried this way).
bool isBusy(int error);

// Runs step() (0 or an errno value) until it succeeds, fails with an answer
// retryOn() does not accept ("busy" by default), or capMs have passed on the
// clock (nullptr: the system's). Returns its last answer.
int run(const std::function<int()> &step, int capMs = busyretry::capMs, WaitClock *clock = nullptr,
        bool (*retryOn)(int error) = isBusy);

} // namespace busyretry

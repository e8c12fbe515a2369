#pragma once

#include <chrono>

/// What ends the sleep between two frames early: new data on a descriptor that is watched, or a call of `Ring`. The
/// frame loop waits here, so a request that arrives is handled in a frame of its own instead of at the next one.
class Wakeup {
public:
    using Steady = std::chrono::steady_clock;

    /// From now until the descriptor is closed, data or a connection that arrives on it wakes the sleeper. Each arrival
    /// wakes once: what is left unread does not keep waking it.
    static void Watch(int descriptor);
    /// Arrivals on the descriptor no longer wake the sleeper. Nothing happens for one that is not watched.
    static void Unwatch(int descriptor);
    /// From any thread: the sleep that is running, or else the next one, ends at once.
    static void Ring();
    /// Sleeps until `until`, or until something wakes it; true for the latter.
    static bool SleepUntil(Steady::time_point until);
};

/*
 * Runs delayed and repeating actions for components from one heap ordered by due time. Each timer
 * is shared between the heap and its component's list; cancelling clears its owner and takes it
 * off the list, while the heap entry stays until its time comes and is then dropped unfired.
 */
#include "engine/scene/timers.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/lifecycle.h"

using std::chrono::microseconds;

namespace {

std::uint64_t startedTimers = 0;
bool firing = false;

/// Not a number and negative are zero; the upper bound keeps sums from overflowing.
microseconds Exact(Seconds span) {
    // The bound of 1e9 seconds is 1e15 microseconds, far below the 64-bit limit of about 9.2e18.
    return span.count() > 0
               ? std::chrono::round<microseconds>(std::chrono::duration<double>(std::min(span.count(), 1e9f)))
               : 0us;
}

}  // namespace

struct Timers::Entry {
    microseconds due;
    std::shared_ptr<Component::Timer> timer;

    /// Reversed, so that the heap's top is the earliest.
    bool operator<(const Entry& other) const {
        return std::tie(other.due, other.timer->startOrder) < std::tie(due, timer->startOrder);
    }
};

std::vector<Timers::Entry>& Timers::Queue() {
    static std::vector<Entry> queue;
    return queue;
}

std::size_t Timers::Count() { return Queue().size(); }

void Timers::Schedule(std::shared_ptr<Component::Timer> timer, microseconds due) {
    Queue().push_back({due, std::move(timer)});
    std::push_heap(Queue().begin(), Queue().end());
}

void Timers::FireDue() {
    auto& queue = Queue();
    Lifecycle::StartWaiting();
    firing = true;
    while (!queue.empty() && queue.front().due <= Clock::GameTime()) {
        std::pop_heap(queue.begin(), queue.end());
        const auto [due, timer] = std::move(queue.back());
        queue.pop_back();
        Component* owner = timer->owner;
        if (owner == nullptr) continue;
        if (timer->period > 0us) {
            // Counted from the due time, not from now, so a late call catches up: due at 100 with
            // a period of 100 and game time at 350, it fires for 100, 200 and 300 and then waits
            // for 400. It is queued before the action runs, and the action can still cancel it.
            Schedule(timer, due + timer->period);
        } else {
            // Off the list before the action runs, so inside it HasTimer no longer counts this
            // timer.
            std::erase_if(owner->timers, [&timer](const auto& started) { return started.timer == timer; });
        }
        try {
            timer->action();
        } catch (...) {
            Lifecycle::ReportFailure(*owner);
        }
    }
    firing = false;
}

void Component::StartTimer(Name name, Seconds delay, Seconds period, std::function<void()> action) {
    // A timer that restarts itself without delay waits for the next frame instead of spinning in this one.
    const microseconds wait = std::max(Exact(delay), firing ? 1us : 0us);
    auto timer = std::make_shared<Timer>(Timer{this, Exact(period), ++startedTimers, std::move(action)});
    // A name already in use is not replaced: both timers run, and CancelTimers ends both.
    timers.push_back({name, timer});
    Timers::Schedule(std::move(timer), Clock::GameTime() + wait);
}

void Component::CancelTimers(Name name) {
    std::erase_if(timers, [name](const auto& started) {
        if (started.name == name) started.timer->owner = nullptr;
        return started.timer->owner == nullptr;
    });
}

void Component::CancelAllTimers() {
    for (const auto& started : timers) started.timer->owner = nullptr;
    timers.clear();
}

bool Component::HasTimer(Name name) const {
    return std::ranges::any_of(timers, [name](const auto& started) { return started.name == name; });
}

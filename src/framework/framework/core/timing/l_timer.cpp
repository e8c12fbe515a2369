/*
 * Runs callbacks later from the frame loop. Delays and waits are coroutines that the one timer
 * object runs, while actions from other threads pass through a locked static queue that OnFrame
 * empties. Tick counts in CurrentTick and raises OnTick with the new count.
 */
#include "framework/core/timing/l_timer.h"

#include "engine/platform/wakeup.h"
#include "engine/scene/scene.h"

namespace Lattice::Networking {
namespace {

Routine CallAfter(Pause pause, std::function<void()> callback) {
    co_await pause;
    callback();
}

Routine Watch(std::function<bool()> condition, LTimer::DoneHandler done, Seconds left) {
    // Tested before any time is taken off, so a positive time-out gives at least one test. With
    // zero or less, `done` hears false without a test.
    for (; left > 0s; left -= Seconds(Clock::Delta())) {
        if (condition()) co_return done(true);
        co_await NextFrame();
    }
    done(false);
}

}  // namespace

LTimer& LTimer::Instance() {
    if (!instance) instance = Scene::Create("LTimer").Add<LTimer>();
    return *instance;
}

void LTimer::AfterSeconds(Seconds time, std::function<void()> callback) {
    Instance().Run(CallAfter(Wait(time), std::move(callback)));
}

void LTimer::WaitUntil(std::function<bool()> condition, DoneHandler done, Seconds timeout) {
    Instance().Run(Watch(std::move(condition), std::move(done), timeout));
}

void LTimer::WaitWhile(std::function<bool()> condition, DoneHandler done, Seconds timeout) {
    WaitUntil(std::not_fn(std::move(condition)), std::move(done), timeout);
}

void LTimer::ExecuteOnMainThread(std::function<void()> action) {
    {
        const std::scoped_lock guard(mainThreadLock);
        mainThreadActions.push_back(std::move(action));
    }
    Wakeup::Ring();
}

void LTimer::OnWake() {
    Object().KeepAcrossScenes();
    // The count is static, so it would otherwise go on from an earlier timer's.
    CurrentTick = 0;
    Every<&LTimer::Tick>(1s, 1s);
}

void LTimer::OnFrame() {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock guard(mainThreadLock);
        // Swapped out so that the actions run without the lock; one that queues another would
        // otherwise lock the same mutex twice.
        actions.swap(mainThreadActions);
    }
    for (const auto& action : actions) {
        // Caught one by one, so that an action that throws does not stop those after it.
        try {
            action();
        } catch (...) {
            Log::CurrentException("a main-thread action");
        }
    }
}

void LTimer::OnQuit() { ApplicationQuit.Raise(); }

void LTimer::Tick() { OnTick.Raise(++CurrentTick); }

}  // namespace Lattice::Networking

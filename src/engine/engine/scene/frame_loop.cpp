/*
 * Runs a frame as a fixed sequence: the clocks advance, then registered phase work alternates with
 * the component passes, timers and routines. Destruction, a requested scene load and the sweep of
 * ended routines follow, so that drawing comes last and sees their results. Other parts queue
 * their work in one table of lists per phase. The pacer decides when a frame happens and hands it
 * the real time since the previous one.
 */
#include "engine/scene/frame_loop.h"

#include <algorithm>
#include <array>
#include <deque>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/large_pages.h"
#include "engine/platform/log.h"
#include "engine/platform/wakeup.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/scene/timers.h"

using std::chrono::microseconds;

namespace {

// Game time not yet covered by physics steps, carried from frame to frame. With a step of 20 ms,
// say, 50 ms of play runs two steps and leaves 10 ms here. Whole microseconds keep the repeated
// subtraction exact.
microseconds unsimulated{};

/// A deque, because work may add work.
std::deque<std::function<void()>>& WorkOf(Phase phase) {
    // `Draw` has to stay the last phase, because the size of the table is taken from it.
    static std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Draw) + 1> work;
    return work[static_cast<std::size_t>(phase)];
}

void RunPhase(Phase phase) {
    auto& work = WorkOf(phase);
    // The size is read anew each turn, so work added to this same phase from within still runs in
    // this pass.
    for (std::size_t i = 0; i < work.size(); ++i) {
        try {
            work[i]();
        } catch (...) {
            Log::CurrentException("the engine's frame");
        }
    }
}

microseconds Exact(Seconds span) { return std::chrono::round<microseconds>(std::chrono::duration<double>(span)); }

}  // namespace

void FrameLoop::EveryFrame(Phase phase, std::function<void()> work) { WorkOf(phase).push_back(std::move(work)); }

void FrameLoop::Step(Seconds elapsed) {
    // The cap comes before the scale: a 2 s hitch at scale 0.5 plays 0.1665 s. The real clocks
    // below still get the full 2 s.
    const Seconds played = std::min(elapsed, kLongestFrame) * Clock::scale;
    ++Clock::frame;
    Clock::realDelta = elapsed.count();
    Clock::realTime += Exact(elapsed);
    Clock::gameTime += Exact(played);
    Clock::delta = played.count();

    Lifecycle::StartWaiting();
    RunPhase(Phase::Input);
    RunPhase(Phase::Receive);
    RunPhase(Phase::Widgets);

    // During physics `delta` is the step's length, and it is put back afterwards for the frame
    // hooks.
    Clock::delta = kPhysicsStep.count();
    for (unsimulated += Exact(played); unsimulated >= Exact(kPhysicsStep); unsimulated -= Exact(kPhysicsStep)) {
        Lifecycle::RunSteps();
        RunPhase(Phase::Physics);
    }
    Clock::delta = played.count();

    Lifecycle::RunFrames();
    Timers::FireDue();
    Routines::ResumeTimed();
    // Components enabled by frames, timers or routines get their start before agents and bones
    // move.
    Lifecycle::StartWaiting();
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    Lifecycle::RunLateFrames();
    Routines::ResumeWaitingFor(Pause::Kind::EndOfFrame);
    RunPhase(Phase::Effects);

    Lifecycle::DestroyDoomed();
    RunPhase(Phase::Send);
    Log::WriteDueCounts();
    // Loading waits until here because it destroys objects, and by now the component passes and
    // routines of this frame are done with them.
    if (Scene::IsLoadPending() && !Application::IsQuitting()) {
        Scene::LoadIfRequested();
        // What hides itself on waking or starting must not be seen for a frame.
        Lifecycle::DestroyDoomed();
        Lifecycle::StartWaiting();
    }
    Routines::Sweep();
    LargePages::AdviseHeap();
    RunPhase(Phase::Draw);
}

void FrameLoop::Pacer::Step() {
    if (Application::targetFrameRate > 0) {
        // A wake-up keeps the old due time. Otherwise it moves on by one interval, but never into
        // the past: at 50 frames a second 100 ms becomes 120 ms, or 135 ms if that is already the
        // time, so missed frames are not made up.
        if (!woken) due = std::max(due + microseconds(1s) / Application::targetFrameRate, Steady::now());
        if (Application::hasWindow) {
            std::this_thread::sleep_until(due);
        } else {
            woken = Wakeup::SleepUntil(due);
        }
    }
    const auto now = Steady::now();
    FrameLoop::Step(now - std::exchange(previous, now));
}

void FrameLoop::Run() {
    Pacer pacer;
    while (!Application::IsQuitting()) pacer.Step();
    Shutdown();
}

void FrameLoop::Shutdown() {
    Lifecycle::AnnounceQuit();
    // A farewell may create another object.
    while (!Lifecycle::Roots().empty()) {
        // Listed first, since a hook may add roots while these are being destroyed.
        std::vector<SceneObject*> all;
        for (const auto& root : Lifecycle::Roots()) all.push_back(root.get());
        Lifecycle::DestroyNow(all);
        Routines::Sweep();
    }
}

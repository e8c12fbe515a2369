/*
 * Drives the hand-driven clock one frame at a time; the other functions reach FrameLoop through
 * StepFrame and differ only in when they stop.
 */
#include "support/stepping.h"

#include <thread>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

void StepFrame(Seconds length) { FrameLoop::Step(length); }

void Advance(Seconds span, Seconds frame) {
    // Without the 0.001, a quotient that rounding leaves just above a whole number, say 50.00001
    // for one second, would cost an extra frame.
    for (int left = CeilToInt(span / frame - 0.001f); left > 0; --left) StepFrame(frame);
}

bool AdvanceUntil(const std::function<bool()>& condition, Seconds limit) {
    for (int left = CeilToInt(limit / kTestFrame); !condition(); --left) {
        if (left <= 0) return false;
        StepFrame();
    }
    return true;
}

bool WaitFor(const std::function<bool()>& condition, Seconds deadline) {
    using Steady = std::chrono::steady_clock;
    const auto begun = Steady::now();
    for (auto previous = begun; !condition();) {
        if (previous - begun > deadline) return false;
        std::this_thread::sleep_for(5ms);
        const auto now = Steady::now();
        // The exchange yields the previous instant while storing the new one, so the frame lasts
        // as long as the real time since the last.
        StepFrame(now - std::exchange(previous, now));
    }
    return true;
}

void LoadScene(std::string_view name) {
    Scene::Load(name);
    StepFrame();
}

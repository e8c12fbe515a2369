/*
 * Three independent effects that advance once a frame: dots that come and go after a label, a
 * steady spin, and a background that slides and jumps back.
 */
#include "frontend/effects/looping_effects.h"

#include "engine/ui/label.h"

namespace {

constexpr Seconds kDotPeriod = 0.2s;
constexpr float kBusyDegreesPerSecond = -360;
constexpr float kMaskReach = 800;

}  // namespace

void EllipsisEffect::OnFrame() {
    deltaTime += Seconds(Clock::Delta());
    if (deltaTime < kDotPeriod) return;
    deltaTime = 0s;
    if (++currentEllipsisAmount > maxEllipsisAmount) currentEllipsisAmount = 0;
    std::string& text = Object().Get<Label>()->text;
    // A text of dots alone gives npos, and npos + 1 is 0, so the base is then empty.
    text = originText.empty() ? text.substr(0, text.find_last_not_of('.') + 1) : originText;
    text.append(currentEllipsisAmount, '.');
}

void ProcessingRotate::OnFrame() { Object().Rotate({0, 0, kBusyDegreesPerSecond * Clock::Delta()}); }

void BGmaskOffset::OnStart() {
    if (outSide) Object().Get<Widget>()->offset.x = -Step() * kMaskReach;
}

void BGmaskOffset::OnFrame() {
    float& x = Object().Get<Widget>()->offset.x;
    // Multiplying by Step() lets one test serve both directions: going left, x = -799 gives 799
    // and jumps to 800.
    x = x * Step() >= kMaskReach - 1 ? -Step() * kMaskReach : x + Step();
}

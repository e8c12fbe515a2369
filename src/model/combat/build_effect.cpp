/*
 * Eases a beam's width each frame toward the idle or the building width, as `isStart` selects.
 * `SetBuilding` acts only on a change: it switches the other lines and the particles at once, and
 * the main line by a timer.
 */
#include "combat/build_effect.h"

#include "engine/render/line_renderer.h"

namespace {

constexpr float kBuildingWidth = 2;
constexpr float kWidthRate = 15;
constexpr Seconds kShowDelay = 2s, kHideDelay = 0.5s;

}  // namespace

void BuildEffect::OnFrame() {
    lineWidth = Lerp(lineWidth, isStart ? kBuildingWidth : kIdleWidth, kWidthRate * Clock::Delta());
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
}

void BuildEffect::SetBuilding(bool building) {
    if (std::exchange(isStart, building) == building) return;
    lineOthers->SetActive(building);
    lineParticles->SetActive(building);
    // A switch still pending from the previous change is dropped, so the new delay runs in full.
    Cancel<&BuildEffect::SwitchMainLine>();
    After<&BuildEffect::SwitchMainLine>(building ? kShowDelay : kHideDelay);
}

void BuildEffect::SwitchMainLine() {
    lineMain->SetActive(isStart);
    // `OnFrame` has been widening the line during the delay, so it is reset to grow from thin once
    // it shows.
    if (isStart) lineWidth = kIdleWidth;
}

/*
 * Holds small scene components that share no state with one another. Some act once when they start
 * or are enabled, others on each frame, and timers drive the bobbing, the end of the flash and the
 * wait for the game mode.
 */
#include "combat/scene_effects.h"

#include "director/rules/rules.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "match/data_base.h"

namespace {

constexpr auto kFirstBob = 0.05s, kBobPeriod = 0.3s;
constexpr float kBobHeight = 0.5f, kBobRate = 0.5f;
constexpr float kOrbitDegreesPerSecond = 360;
constexpr auto kFlashTime = 0.2s;
constexpr auto kModeCheckPeriod = 1s;

}  // namespace

void StunEffect::OnStart() {
    // With no balls there is nothing to animate, so the whole object is switched off and no timer
    // starts.
    if (sphere.empty()) return Object().SetActive(false);
    // Only the height of these targets changes later, so each ball keeps its place around the
    // centre. `OnFrame` pairs them with `sphere` by index.
    for (const auto& ball : sphere) targetPos.push_back(ball->LocalPosition());
    Every<&StunEffect::ChangeTargetPos>(kFirstBob, kBobPeriod);
}

void StunEffect::ChangeTargetPos() {
    for (Vector3& target : targetPos) target.y = chance.Range(-kBobHeight, kBobHeight);
}

void StunEffect::OnFrame() {
    Object().Rotate({0, kOrbitDegreesPerSecond * Clock::Delta(), 0});
    for (std::size_t i = 0; i < targetPos.size(); ++i) {
        // Covers a share of the way that is left: at 50 frames a second, 0.5 * 0.02 is one percent
        // a frame. With new heights every 0.3 seconds the balls drift towards a target rather than
        // reach it.
        sphere[i]->SetLocalPosition(Lerp(sphere[i]->LocalPosition(), targetPos[i], kBobRate * Clock::Delta()));
    }
}

void InfectionLight::OnEnable() {
    Object().Get<Light>()->SetEnabled(true);
    After<&InfectionLight::LightOff>(kFlashTime);
}

void InfectionLight::LightOff() { Object().Get<Light>()->SetEnabled(false); }

void InfectionModeObj::OnStart() { Every<&InfectionModeObj::InfectionModeCheck>(kModeCheckPeriod, kModeCheckPeriod); }

void InfectionModeObj::InfectionModeCheck() {
    // In another mode the check keeps running, so a mode that is set after this object starts is
    // still noticed.
    if (DataBase::dataBaseScript->gameMode != static_cast<int>(Rules::Preset::Infection)) return;
    for (const auto& prop : Object().Children()) prop->SetActive(true);
    Cancel<&InfectionModeObj::InfectionModeCheck>();
}

void UnRender::OnStart() {
    if (!DataBase::Commander) return;
    for (const auto& renderer : Object().GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(false);
}

void MoveTest::OnFrame() { Object().SetPosition(Position() + Object().Forward() * Clock::Delta()); }

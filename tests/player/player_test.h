#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/control/player_control.h"
#include "support/firing_range.h"
#include "support/scripted_player.h"
#include "units/player_state.h"

inline PlayerControl& Controller() { return *PlayerControl::singleton; }
inline SceneObject& OnCanvas(std::string_view path) { return *Scene::Find("/Player/Canvas")->Find(path); }

/// Presses and releases a key, and plays until both have been seen.
inline void Tap(Key key) {
    InputFeed::Tap(key);
    Advance(0.08s);
}

inline void Press(std::string_view widgetPath) {
    ScriptedPlayer::Press(widgetPath);
    Advance(0.1s);
}

inline void LookAt(Vector3 point) {
    ASSERT_TRUE(AdvanceUntil([&] { return ScriptedPlayer::TurnTo(point) < 0.02f; }, 2s));
    StepFrame();
}

/// The host's player steers a soldier that stands at the start of a clear lane and faces along it.
class PlayedSoldier : public FiringRange {
protected:
    void TakeSoldier() {
        Open();
        soldier = GiveHostSoldier();
        soldier->Object().SetPose(Downrange(0), LookRotation(lane));
        Advance(1s);
    }

    static float Pitch() { return DeltaAngle(0, Controller().cameraObj->EulerAngles().x); }
    bool Shows(std::string_view flag) const { return soldier->animator->GetBool(flag); }

    Ref<PlayerState> soldier;
};

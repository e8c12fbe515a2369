// How looking and moving work in each of the three states, whether the input comes from keys or from thumbs.

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "match/data_base.h"
#include "match/layers.h"
#include "player/control/player_control.h"
#include "units/player_state.h"

namespace {

/// Turning is this much quicker than looking up and down.
constexpr float kTurnFactor = 1.5f;
constexpr float kHighestPitch = -30, kLowestPitch = 45;
constexpr float kFreePitchLimit = 90;
constexpr float kObserverSpeed = 20;

constexpr float kZombieReach = 9;
constexpr float kProbeHeight = 2, kProbeDepth = 100, kWallClearance = 0.1f;
/// A zombie that is stopped nearer than this slides along the wall instead.
constexpr float kStuckDistance = 0.5f;
/// A soldier held up by a wall or wedged in a corner gains less than this share of its stride, and stands rather than
/// walk on the spot. One that slides along a wall, unless almost head on, gains more.
constexpr float kLeastShareOfStride = 0.15f;

constexpr std::string_view kGaits[] = {"walk", "walkLeft", "walkRight", "walkBack", "run"};

/// Sets one gait, or with an empty name none.
void ShowGait(Animator& animator, std::string_view gait) {
    for (const std::string_view name : kGaits) animator.SetBool(name, name == gait);
    animator.SetBool("huWalkShake", !gait.empty());
}

/// Judged in the soldier's own axes, where a diagonal is exact: it counts as forward or back.
std::string_view GaitFor(Vector2 stick, bool aiming) {
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x < 0 ? "walkLeft" : "walkRight";
    if (stick.y < 0) return "walkBack";
    return aiming ? "walk" : "run";
}

/// The ground as far along `direction` as a zombie at `position` can walk straight.
Vector3 ZombieTarget(Vector3 position, Vector3 direction, LayerMask obstacles) {
    const Vector3 start = position + kUp * kProbeHeight;
    Vector3 probe = start + direction * kZombieReach;
    if (const auto wall = Physics::Linecast(start, probe, obstacles))
        probe = wall->point + wall->normal * kWallClearance;
    if (const auto ground = Physics::Raycast(probe, kDown, kProbeDepth, Layer::kWorld)) probe = ground->point;

    const auto stop = NavMesh::Raycast(position, probe);
    if (stop && Distance(*stop, position) < kStuckDistance)
        return NavMesh::NearestPoint(position + direction, 1).value_or(*stop);
    return stop.value_or(probe);
}

}  // namespace

float PlayerControl::Pitch() const { return DeltaAngle(0, cameraObj->EulerAngles().x); }

void PlayerControl::SetPitch(float pitch) { cameraObj->SetEulerAngles({pitch, cameraObj->EulerAngles().y, 0}); }

void PlayerControl::Look(Vector2 look) {
    const Vector2 turn = Vector2(-look.y, look.x * kTurnFactor) * (Clock::Delta() * sightSpeed);
    if (!soldierControlled) {
        selfEulerAngle = {std::clamp(selfEulerAngle.x + turn.x, -kFreePitchLimit, kFreePitchLimit),
                          Repeat(selfEulerAngle.y + turn.y, 360)};
        cameraObj->SetEulerAngles({selfEulerAngle, 0});
        return;
    }
    // Recoil may have pushed the view past a limit. From there it can still be brought back.
    const float before = Pitch();
    const float pitch = std::clamp(before + turn.x, std::min(before, kHighestPitch), std::max(before, kLowestPitch));
    SetPitch(pitch);
    if (turn.y != 0) playerTransform->Rotate({0, turn.y, 0});
    animator->SetFloat("lookDirection",
                       std::clamp(pitch > 0 ? -pitch / kLowestPitch : pitch / kHighestPitch, -1.f, 1.f));
}

void PlayerControl::Walk(Vector2 wish) {
    if (wish == Vector2(0)) return StandStill();
    const std::string_view gait = GaitFor(wish, IsAiming());
    const Vector3 direction = gait == "run" ? kForward : Normalized(Vector3(wish.x, 0, wish.y));
    const float stride = Clock::Delta() * playerState->speedCurrent;
    const Vector3 start = playerTransform->Position();
    controller->Move(playerTransform->DirectionToWorld(direction) * stride);
    // The legs follow the way the soldier went, not the way it was asked to go.
    const bool isHeldUp = Length(Flat(playerTransform->Position() - start)) < kLeastShareOfStride * stride;
    ShowGait(*animator, isHeldUp ? "" : gait);
}

void PlayerControl::StandStill() {
    if (animator) ShowGait(*animator, "");
}

void PlayerControl::SteerZombie(Vector2 wish, LayerMask obstacles) {
    if (!zombieTrans || std::exchange(zombieMoveCd, true)) return;
    zombieTargetPos = ZombieTarget(zombieTrans->Position(),
                                   Normalized(Flat(cameraObj->DirectionToWorld({wish.x, 0, wish.y}))), obstacles);
}

void PlayerControl::Fly(Vector2 wish) {
    if (!observerRigid) return;
    // Nobody is at a game server's screen, and its observer would be stepped for as long as it touched a wall.
    if (DataBase::dataBaseScript->gameServer) {
        observerRigid->SetKinematic(true);
        return;
    }
    observerRigid->velocity = Normalized(cameraObj->DirectionToWorld({wish.x, 0, wish.y})) * kObserverSpeed;
}

void PlayerControl::StopInput() {
    if (player) {
        StopFire();
        StandStill();
    }
    Fly({});
}

void PlayerControl::ControllerGravity() {
    if (!CanAct()) return;
    gVelocity = controller->IsGrounded() ? kZero : gVelocity + Physics::kGravity * Clock::Delta();
    controller->Move(gVelocity * Clock::Delta());
}

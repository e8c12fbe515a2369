#include "player/camera_collider.h"

#include "combat/sound_effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "match/data_base.h"
#include "match/layers.h"
#include "player/control/player_control.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

constexpr float kAimFieldOfView = 50, kAimSensitivity = 0.8f;
constexpr float kScopeFieldOfView = 15, kScopeSensitivity = 0.2f;

/// Lines beside and behind the one to the camera, which keep the edges of the picture out of walls too.
constexpr Vector3 kProbes[] = {{0.3f, 0, 0}, {-0.3f, 0, 0}, {0, 0, -0.4f}};
constexpr float kReturnRate = 5;
/// Walls, ground and fences stop the camera: all that one sees and cannot walk through.
constexpr LayerMask kCameraStops = Layer::kWorld | MaskOf(Layer::kFence);
/// How many unseen boundaries a line may pass before the camera gives up looking for what lies behind.
constexpr int kMostUnseen = 4;
constexpr float kPastUnseen = 0.01f;

constexpr float kAutoFireRange = 100, kAutoStrikeRange = 1;
constexpr Seconds kFirstAutoFire = 0.1s, kAutoFirePeriod = 0.08s;

bool IsReloading(const Ref<PlayerState>& soldier) { return soldier && soldier->animator->GetBool("huReload"); }

/// What stops a camera on its way from `from` to `to`. An unseen boundary would only pull it in for nothing.
std::optional<RayHit> Obstacle(Vector3 from, Vector3 to) {
    const Vector3 step = Normalized(to - from) * kPastUnseen;
    for (int unseen = 0; unseen <= kMostUnseen; ++unseen) {
        auto hit = Physics::Linecast(from, to, kCameraStops);
        if (!hit || hit->collider->Object().tag != Tag::kAirWall) return hit;
        from = hit->point + step;
    }
    return std::nullopt;
}

}  // namespace

void CameraCollider::OnStart() {
    playerControl = Object().GetInParent<PlayerControl>();
    origin = Object().LocalPosition();
    if (!PlayerControl::IsWinOrMac()) Every<&CameraCollider::AutoFire>(kFirstAutoFire, kAutoFirePeriod);
}

void CameraCollider::OnFrame() { AimReloadCheck(); }

// After the rig has followed its unit, so that no picture is taken from inside a wall.
void CameraCollider::OnLateFrame() {
    if (PlayerControl::soldierControlled || PlayerControl::zombieControlled) KeepOutOfWalls();
}

void CameraCollider::KeepOutOfWalls() {
    const Vector3 target = targetTransform->Position();
    const Vector3 eased = Lerp(Object().LocalPosition(), origin, Clock::Delta() * kReturnRate);
    Vector3 place = Object().Parent()->PointToWorld(eased);
    for (const Vector3& probe : kProbes) {
        const Vector3 offset = targetTransform->DirectionToWorld(probe);
        if (const auto wall = Obstacle(target + offset, place + offset)) place = wall->point - offset;
    }
    Object().SetPosition(place);
}

void CameraCollider::Aim() {
    if (!playerControl->Soldier()) return;
    aimStateTmp = !aimStateTmp;
    if (IsReloading(playerControl->Soldier())) return;
    if (aimming) return AimInital();
    SniperAimSwitch(PlayerControl::isSniper);
    SoundEffects::singleton->PlaySoundEffect("aim");
    playerControl->SetAimState(true);
}

void CameraCollider::AimInital() {
    if (!std::exchange(aimming, false)) return;
    sniperAimUI->SetActive(false);
    playerControl->crossHair->SetActive(false);
    SetView(kFieldOfView, 1);
    playerControl->SetAimState(false);
}

void CameraCollider::SniperAimSwitch(bool sniper) {
    aimming = true;
    sniperAimUI->SetActive(sniper);
    playerControl->crossHair->SetActive(!sniper);
    SetView(sniper ? kScopeFieldOfView : kAimFieldOfView, sniper ? kScopeSensitivity : kAimSensitivity);
}

void CameraCollider::SetView(float fieldOfView, float sensitivity) {
    Object().Get<Camera>()->fieldOfView = fieldOfView;
    PlayerControl::sightSpeed = defaultSightSpeed * sensitivity;
    playerControl->StopFire();
}

void CameraCollider::AimReloadCheck() {
    if (IsReloading(playerControl->Soldier())) {
        if (!std::exchange(reloading, true)) aimStateTmp = aimming;
        AimInital();
    } else if (std::exchange(reloading, false) && aimStateTmp && !aimming) {
        Aim();
    }
}

void CameraCollider::AutoFire() {
    const Ref<PlayerState> soldier = playerControl->Soldier();
    if (!soldier || !DataBase::dataBaseScript->autoFire) return;
    if (!soldier->CheckMeleeWeapon(soldier->currentGun) &&
        !soldier->CheckExcludeWeaponOfAutoFire(soldier->currentGun)) {
        const auto hit = playerControl->UnderCrossHair(aimming ? kAutoFireRange : kAutoStrikeRange,
                                                       MaskOf(Layer::kHead, Layer::kSightBlocker, Layer::kHitBox));
        const auto zombie = hit ? hit->collider->Object().GetInParent<EnemyState>() : nullptr;
        if (zombie && zombie->hp > 0) return playerControl->FireSec();
    }
    if (!playerControl->GetFireTouched()) playerControl->StopFire();
}

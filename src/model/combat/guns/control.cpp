// A gun's life and its trigger.

#include <algorithm>

#include "combat/guns.h"
#include "combat/object_pool.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "match/hub/network_player_ctrl.h"
#include "units/local_player.h"
#include "units/player_state.h"

namespace {

constexpr float kShortestFireRate = 0.04f, kLongestFireRate = 3600;

}  // namespace

void Guns::OnWake() {
    // Kept before any round is spent, as `OnEnable` refills the gun from these numbers at each
    // reuse.
    ammoDefault = ammo;
    maxAmmoDefault = maxAmmo;
    defaultDamage = damage;
    // `fireRate` is the time between shots, so the lower bound of 0.04 s allows at most 25 shots a
    // second and keeps the timer's period above zero.
    fireRate = std::clamp(fireRate, kShortestFireRate, kLongestFireRate);
    spread.SetAccuracy(accuracy);
}

void Guns::OnEnable() {
    ammo = ammoDefault;
    maxAmmo = maxAmmoDefault;
    SetVisible(true);
}

void Guns::OnStart() {
    effects.FindPools();
    if (specialEffect) railGunEffectPool = ObjectPool::Named(specialEffect->name);
}

// The next holder must find nothing of this one.
void Guns::OnDisable() {
    StopWeaponUnitDetect();
    CancelAllTimers();
    isEnable = isReloading = aiFiring = false;
    aiControlled = true;
    unitNetID = 0;
    roundType = 0;
    fireCD = kLeastCoolDown;
    lastShootTime.reset();
    spread.Reset();
    PlayerStateMessage(nullptr, nullptr);
}

void Guns::PlayerStateMessage(Ref<Animator> animator, Ref<PlayerState> holder) {
    unitAnimator = animator;
    playerState = holder;
}

// Whoever held the trigger can no longer let go of it.
void Guns::HandOver(bool toAI) {
    // A call that changes nothing leaves running fire alone.
    if (std::exchange(aiControlled, toAI) != toAI) ForceStopFire();
}

void Guns::SetVisible(bool visible) {
    // Inactive parts are included, so one that is activated later already has the right state.
    for (const auto& part : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) part->SetEnabled(visible);
}

bool Guns::BelongsToLocalPlayer() const { return NetworkPlayerCtrl::IsOwnId(unitNetID); }

bool Guns::HolderIsLocalSoldier() const { return playerState && LocalPlayer::soldier == &playerState->Object(); }

void Guns::OnFrame() {
    // On a stand the gun neither cools down nor takes input.
    if (standOffer.Offers()) return;
    // The cooldown stops at `kLeastCoolDown` rather than at zero, so a gun is ready when `fireCD`
    // is no greater than that, which is what `RepeatWhile` tests.
    fireCD = std::max(fireCD - Seconds(Clock::Delta()), kLeastCoolDown);
    spread.Settle(Clock::Delta());
    if (!aiControlled && isEnable && BelongsToLocalPlayer()) TakePlayerInput();
    barrelSpin.Turn(gatling);
}

void Guns::ShowAmmo(std::string text) { ammoShown.Raise(std::move(text)); }

void Guns::TakePlayerInput() {
    ShowAmmo(fmt::format("{}/{}", ammo, maxAmmo));
    // The host's own soldier resolves shots directly, while a client shows them and sends
    // commands.
    if (isServerCtrl) {
        RepeatWhile<&Guns::Fire>(LocalPlayer::fired);
    } else {
        RepeatWhile<&Guns::ClientPlayerFireSim>(LocalPlayer::fired);
    }

    // The exchange uses up the request, so a press made during a reload does not start another one
    // afterwards.
    if (!std::exchange(LocalPlayer::reload, false)) return;
    if (isServerCtrl) {
        ClientPlayerReloadCheck();
    } else if (!isReloading) {
        NetworkPlayerCtrl::networkCtrl->ToHost<&NetworkPlayerCtrl::CmdClientPlayerReload>();
    }
}

// Called with the trigger's current state: the first held call starts a repeating timer, further
// ones leave it alone, and release cancels it. With 0.3 s of cooldown left, the first shot comes
// after 0.3 s and the next ones every `fireRate` seconds.
template <auto Shot>
void Guns::RepeatWhile(bool held) {
    if (!held) {
        Cancel<Shot>();
    } else if (!IsPending<Shot>()) {
        // A ready gun fires in this very frame, so that the shortest click is a shot.
        Every<Shot>(fireCD > kLeastCoolDown ? fireCD : 0s, Seconds(fireRate));
    }
}

// May be called again during fire: the timer runs on, and its next shot uses the new points.
void Guns::AIFire(Vector3 selfPosition, Vector3 enemyPosition) {
    aiSelfPosition = selfPosition;
    aiEnemyPosition = enemyPosition;
    aiFiring = true;
    RepeatWhile<&Guns::Fire>(true);
}

void Guns::AIFireStop() {
    // Cancels only what `AIFire` began, because a player on the host fires through the same `Fire`
    // timer.
    if (std::exchange(aiFiring, false)) Cancel<&Guns::Fire>();
}

void Guns::ForceStopFire() {
    aiFiring = false;
    Cancel<&Guns::Fire>();
    Cancel<&Guns::ClientPlayerFireSim>();
}

Routine Guns::Firefade() {
    constexpr auto kFlashTime = 0.03s;
    co_await Wait(kFlashTime);
    gunsFire->SetActive(false);
}

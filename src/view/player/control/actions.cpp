// What the player's keys and buttons make the soldier or zombie do.

#include "combat/sound_effects.h"
#include "director/wave_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/label.h"
#include "match/data_base.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "player/camera_collider.h"
#include "player/control/player_control.h"
#include "player/gun_select.h"
#include "player/hud_effects.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

/// By the store's `equipment`.
constexpr const char* kGrenades[] = {"", "Frag", "Incendiary", "Molotov"};
// Length given to the camera's forward vector in Item01.
constexpr float kThrowSpeed = 60;
// Counted from the latest ShowReplaceWeaponUI call, so an offer stays up only while it is renewed.
constexpr Seconds kOfferTime = 0.5s;
constexpr Seconds kPickUpPause = 0.5s;
// The bite and the spit share the flag clientPlayerMoveCD but have timers of their own.
constexpr Seconds kBitePause = 1.5s;
constexpr Seconds kSpitPause = 2.2s;
constexpr float kSpitRange = 1000;

using Hub = NetworkPlayerCtrl;

}  // namespace

// Records in fireTouched whether this press led to firing. CameraCollider::AutoFire calls FireSec
// directly, so fire that it starts does not set the mark.
void PlayerControl::Fire() {
    FireSec();
    fireTouched = fired;
}

// Firing needs a soldier that can act, is aiming and holds no shield. In other cases fire stops,
// and a soldier that can act starts a melee attack instead, so one button serves both.
void PlayerControl::FireSec() {
    if (CanAct() && IsAiming() && playerState->currentGunType != "Shield") {
        fired = true;
        return;
    }
    StopFire();
    if (CanAct()) playerState->StartMelee();
}

void PlayerControl::StopFire() { fired = fireTouched = false; }

void PlayerControl::Reload() {
    if (CanAct()) reload = true;
}

// An index past the table gives the empty id, just as 0 does, and Item01 then throws nothing.
std::string PlayerControl::GetItemId() {
    const std::size_t equipment = DataBase::dataBaseScript->equipment;
    return equipment < std::size(kGrenades) ? kGrenades[equipment] : "";
}

void PlayerControl::Item01() {
    if (!CanAct() || !Hub::networkCtrl || GetItemId().empty()) return;
    Hub& hub = *Hub::networkCtrl;
    // The grenade starts at the soldier's grenade point but is aimed by the camera. Despite its
    // name, startRot is a direction times the throw speed, not a rotation.
    const GrenadeThrow grenade{.startPos = playerState->grenadePoint->Position(),
                               .startRot = cameraObj->Forward() * kThrowSpeed,
                               .cameraPos = cameraObj->Position(),
                               .cameraRot = cameraObj->Rotation(),
                               .grenadeType = GetItemId()};
    // The host throws at once; a client asks the host and adds the hub's netID to the request.
    if (isServerCtrl)
        hub.ThrowGrenade(grenade);
    else
        hub.ToHost<&Hub::CmdClientThrowGrenade>(grenade.startPos, grenade.startRot, grenade.cameraPos,
                                                grenade.cameraRot, grenade.grenadeType, hub.netID);
    // Plays without waiting for the host's answer.
    animator->Play("Hu_Throw");
    gunSelect->ItemRefresh();
}

void PlayerControl::PlayerSwitchWeapons() {
    if (!CanAct() || !Hub::networkCtrl) return;
    // Slot 0 leads to 1 and any other slot back to 0.
    const std::uint8_t slot = playerState->currentGun != 0 ? 0 : 1;
    if (!isServerCtrl) {
        Hub::networkCtrl->ToHost<&Hub::CmdPlayerSwitchWeapon>(slot);
    } else if (unitSyncScript) {
        unitSyncScript->currentGun = slot;
        unitSyncScript->ToAll<&UnitSync::RpcSyncCurrentSelectGun>(slot);
    }
    // Asks about the new slot, because playerState->currentGun is not changed in this method.
    HoldWeapon(playerState->CheckSniper(slot));
    // HoldWeapon stops fire only by way of SniperAimSwitch, which it calls only while aiming; this
    // covers the other case.
    StopFire();
}

void PlayerControl::HoldWeapon(bool sniper) {
    isSniper = sniper;
    // While not aiming, setting isSniper is enough: CameraCollider::Aim reads it when aiming next
    // starts.
    if (IsAiming()) cameraCollider->SniperAimSwitch(sniper);
    SoundEffects::singleton->PlaySoundEffect("aim");
}

void PlayerControl::ShowReplaceWeaponUI(const std::string& weapon) {
    replaceTarget = weapon;
    replaceWeaponUI->SetActive(true);
    // Without this an earlier call's timer would hide the renewed offer too soon.
    Cancel<&PlayerControl::DisableReplaceWeaponUI>();
    After<&PlayerControl::DisableReplaceWeaponUI>(kOfferTime);
}

void PlayerControl::DisableReplaceWeaponUI() { replaceWeaponUI->SetActive(false); }

bool PlayerControl::CheckSameWeapon() const {
    return replaceTarget == playerState->selectGunTemp || replaceTarget == playerState->secondaryTemp;
}

void PlayerControl::ReplaceWeapon() {
    // A caught player returns before replaceCd is touched, so the flag is never set here without
    // the timer on the next line being started.
    if (playerCatched || std::exchange(replaceCd, true)) return;
    After<&PlayerControl::ReplaceCD>(kPickUpPause);
    // These checks come after the timer starts, so a refused attempt uses up the pause as well.
    if (!Soldier() || !Hub::networkCtrl || CheckSameWeapon()) return;
    if (!isServerCtrl)
        Hub::networkCtrl->ToHost<&Hub::CmdReplaceWeapon>(replaceTarget);
    else if (unitSyncScript)
        unitSyncScript->ToAll<&UnitSync::RpcReplaceWeapon>(replaceTarget);
    HoldWeapon(PlayerState::IsSniper(replaceTarget));
}

void PlayerControl::MvpPlaceObstacle() {
    if (!CanAct() || !Hub::networkCtrl) return;
    // The place is kForward in the player's own space, so it turns with the player.
    Hub::networkCtrl->ToHost<&Hub::CmdMvpPlaceObstacle>(
        Hub::networkCtrl->NetId(), playerTransform->PointToWorld(kForward), playerTransform->Rotation());
}

// Acts only on the host, and ends the unit through its ordinary damage call with the amount
// kForcedKill.
void PlayerControl::DeleteSelf() {
    if (!isServerCtrl) return;
    if (Soldier())
        playerState->Damaged(kForcedKill);
    else if (zombieControlled && clientEnemyState)
        clientEnemyState->ZbUnderAttack(kZero, 0, 0, kForcedKill, EnemyState::DamageType::Default);
}

void PlayerControl::PlayerZombieAttackCommand() {
    // The hub is checked first, so that without one the flag is not set with no timer to follow.
    // While the flag is set, further commands are dropped, which lets a held key call this
    // repeatedly.
    if (!Hub::networkCtrl || std::exchange(clientPlayerMoveCD, true)) return;
    Hub::networkCtrl->ToHost<&Hub::CmdPlayerSetZombieAttack>();
    Cancel<&PlayerControl::ClientPlayerMoveCD>();
    After<&PlayerControl::ClientPlayerMoveCD>(kBitePause);
}

void PlayerControl::PlayerZombieSpitCommand() {
    if (!Hub::networkCtrl || !WaveManager::waveManagerScript->waveStarted) return;
    // Only world geometry counts as a target, and with none in range nothing is sent and no pause
    // starts.
    const auto target = UnderCrossHair(kSpitRange, Layer::kWorld);
    if (!target) return;
    Hub::networkCtrl->ToHost<&Hub::CmdPlayerSetZombieSpit>(target->point);
    if (clientEnemyState) clientEnemyState->ClientPlayerStopMove();
    // A spit during a running pause is still sent, but leaves that pause and its timer as they
    // are.
    if (!std::exchange(clientPlayerMoveCD, true)) After<&PlayerControl::ClientPlayerSpitMoveCD>(kSpitPause);
}

// Forgetting what was sent makes the next relay send the target again, so that the zombie walks on.
void PlayerControl::ClientPlayerSpitMoveCD() {
    clientPlayerMoveCD = false;
    zombieTargetPosTmp = kZero;
}

void PlayerControl::FlashlightOnClick() {
    // The light is looked up on the camera's own object; without one the call does nothing.
    if (const auto light = cameraComponent->Object().Get<Light>()) light->SetEnabled(!light->Enabled());
}

void PlayerControl::AutoFireChange(Ref<Label> label) {
    DataBase& store = *DataBase::dataBaseScript;
    store.autoFire = !store.autoFire;
    label->text = AutoFireCheckUI::Text();
    // fire2 is needed only when a controlled soldier does not fire by itself.
    fire2->SetActive(!store.autoFire && soldierControlled);
    store.Save();
}

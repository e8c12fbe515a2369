// A gun's life, its trigger, its reloading and its time on a stand.

#include <algorithm>

#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/object_pool.h"
#include "combat/unit_voice.h"
#include "combat/zombie_hit.h"
#include "director/rules/rules_menu.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "match/hub/network_player_ctrl.h"
#include "player/control/player_control.h"
#include "units/player_state.h"

namespace {

// Seconds between shots, so the shortest allows 25 shots a second.
constexpr float kShortestFireRate = 0.04f, kLongestFireRate = 3600;
constexpr float kSpreadPerAccuracyPoint = 0.001f;
constexpr float kSpreadPerShot = 0.01f;
// The spread of one shot, 0.01, is gone after 0.2 seconds.
constexpr float kSpreadRecoveryPerSecond = 0.05f;
constexpr float kRangerReloadStep = 0.05f;
// The value of the ammo rule under which a reload takes nothing from the reserve.
constexpr int kEndlessReserveRule = 2;
constexpr auto kFirstOffer = 0.1s, kOfferPeriod = 0.5s;

void ShowAmmo(Ref<Label>& counter, std::string text) {
    // Looked up only while the caller's reference is empty, since this runs in every frame of a
    // held gun.
    if (!counter) counter = Scene::Find<Label>("/Player/Canvas/SoldierUI/Gun/Ammo");
    if (counter) counter->text = std::move(text);
}

}  // namespace

void Guns::OnWake() {
    // The values the gun was set up with. OnEnable refills from them, and a reload fills up to
    // ammoDefault.
    ammoDefault = ammo;
    maxAmmoDefault = maxAmmo;
    defaultDamage = damage;
    fireRate = std::clamp(fireRate, kShortestFireRate, kLongestFireRate);
    // The most that firing widens the spread to: an accuracy of 80 gives 0.02, and 100 gives none.
    accuracyMax = static_cast<float>(100 - std::clamp(accuracy, 0, 100)) * kSpreadPerAccuracyPoint;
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
    // Also gives the parts their own materials back, which the next holder would otherwise lack.
    StopWeaponUnitDetect();
    CancelAllTimers();
    isEnable = isReloading = clientPFire = false;
    aiControlled = true;
    unitNetID = 0;
    roundType = 0;
    fireCD = kLeastCoolDown;
    accuracyCurrent = 0;
    PlayerStateMessage(nullptr, nullptr);
}

void Guns::PlayerStateMessage(Ref<Animator> animator, Ref<PlayerState> holder) {
    unitAnimator = animator;
    playerState = holder;
}

void Guns::SetVisible(bool visible) {
    for (const auto& part : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) part->SetEnabled(visible);
}

bool Guns::BelongsToLocalPlayer() const { return NetworkPlayerCtrl::IsOwnId(unitNetID); }

bool Guns::HolderIsLocalSoldier() const { return playerState && PlayerControl::player == &playerState->Object(); }

void Guns::OnFrame() {
    // On a stand a gun neither cools down nor takes input.
    if (unitDetecting) return;
    fireCD = std::max(fireCD - Seconds(Clock::Delta()), kLeastCoolDown);
    accuracyCurrent = std::max(accuracyCurrent - kSpreadRecoveryPerSecond * Clock::Delta(), 0.0f);
    if (!aiControlled && isEnable && BelongsToLocalPlayer()) TakePlayerInput();
    barrelSpin.Turn(gatling);
}

void Guns::TakePlayerInput() {
    ShowAmmo(ammoDisplay, fmt::format("{}/{}", ammo, maxAmmo));
    // With isServerCtrl this side fires and reloads by itself. Otherwise it runs
    // ClientPlayerFireSim and asks the host for the reload.
    if (isServerCtrl) {
        RepeatWhile<&Guns::Fire>(PlayerControl::fired);
    } else {
        RepeatWhile<&Guns::ClientPlayerFireSim>(PlayerControl::fired);
    }

    // Takes the request away as it reads it, so one press asks only once, even if no reload
    // follows.
    if (!std::exchange(PlayerControl::reload, false)) return;
    if (isServerCtrl) {
        ClientPlayerReloadCheck();
    } else if (!isReloading) {
        NetworkPlayerCtrl::networkCtrl->ToHost<&NetworkPlayerCtrl::CmdClientPlayerReload>();
    }
}

template <auto Shot>
void Guns::RepeatWhile(bool held) {
    // Called again in each frame while the trigger is held, so a timer that is already running is
    // left alone. With 0.3 s of cooling left and a fireRate of 0.5, the first shot comes after 0.3
    // s and the next 0.5 s later; letting go and pressing again does not skip the wait.
    if (!held) {
        Cancel<Shot>();
    } else if (!IsPending<Shot>()) {
        // A ready gun fires in this very frame, so that the shortest click is a shot.
        Every<Shot>(fireCD > kLeastCoolDown ? fireCD : 0s, Seconds(fireRate));
    }
}

void Guns::AIFire(Vector3 selfPosition, Vector3 enemyPosition) {
    // Stored on each call, even when the timer already runs, so that shots to come find the latest
    // positions.
    aiSelfPosition = selfPosition;
    aiEnemyPosition = enemyPosition;
    RepeatWhile<&Guns::Fire>(true);
}

void Guns::AIFireStop() {
    // Leaves the trigger alone once a player has the gun.
    if (aiControlled) Cancel<&Guns::Fire>();
}

void Guns::ForceStopFire() {
    Cancel<&Guns::Fire>();
    Cancel<&Guns::ClientPlayerFireSim>();
}

Routine Guns::Firefade() {
    co_await Wait(0.03s);
    gunsFire->SetActive(false);
}

void Guns::WidenSpread() {
    // The limit is tested before the step is added: with a limit of 0.015, shots give 0.01, 0.02
    // and then 0.015.
    accuracyCurrent = accuracyCurrent < accuracyMax ? accuracyCurrent + kSpreadPerShot : accuracyMax;
}

void Guns::ClientPlayerReloadCheck() {
    if (ammo < ammoDefault) StartReload();
}

void Guns::StartReload() {
    // Reload uses playerState without a test, so it must be set here. The reserve must hold at
    // least one round under each ammo rule.
    if (!isReloading && maxAmmo >= 1 && playerState) Run<&Guns::Reload>();
}

// The rounds move only after the wait, so a reload stopped halfway changes neither count. With 5
// of 30 loaded and 12 in reserve it ends at 17 and 0; with 40 in reserve, at 30 and 15.
Routine Guns::Reload() {
    if (const auto voice = playerState->Object().Get<UnitVoice>()) voice->HuReloadSpeak();
    ShowReloading(true);
    co_await Wait(ReloadDuration());

    const bool endless = aiControlled || RulesMenu::singleton->ammo == kEndlessReserveRule;
    const int loaded = endless ? ammoDefault - ammo : std::clamp(maxAmmo, 0, ammoDefault - ammo);
    ammo += loaded;
    if (!endless) maxAmmo -= loaded;
    ShowReloading(false);
}

Seconds Guns::ReloadDuration() const {
    const bool ranger = playerState->characterType == PlayerState::CharacterType::Ranger;
    // A Ranger with a perkFactor of 4 needs 0.8 of the time, so 2.5 s become 2 s before the hero's
    // own factor. The result is never shorter than the gap between two shots.
    const float perk = ranger ? 1 - kRangerReloadStep * playerState->perkFactor : 1;
    return Seconds(std::max(reloadTime * perk * playerState->heroItem.reload, fireRate));
}

void Guns::ShowReloading(bool reloading) {
    isReloading = reloading;
    const auto& control = PlayerControl::singleton;
    // The local player's reload is shown by PlayerControl alone. Other holders use their animator,
    // and computer-controlled ones tell their PlayerState as well.
    if (!aiControlled && BelongsToLocalPlayer() && control) {
        return reloading ? control->ReloadAnim() : control->ReloadAnimStop();
    }
    if (unitAnimator) unitAnimator->SetBool("huReload", reloading);
    if (aiControlled && playerState) reloading ? playerState->SetReloadT() : playerState->SetReloadF();
}

void Guns::ForceStopReload() {
    // The routine is stopped first, so that it cannot load the gun after the reload has been
    // called off.
    Stop<&Guns::Reload>();
    if (!aiControlled && BelongsToLocalPlayer()) ShowAmmo(ammoDisplay, std::to_string(ammo));
    ShowReloading(false);
}

void Guns::StartWeaponUnitDetect(std::string weaponKey) {
    detectWeaponName = std::move(weaponKey);
    // A second call while the gun is on offer changes only the key. Going on would save
    // specialMaterial as if it were the parts' own.
    if (std::exchange(unitDetecting, true)) return;
    Every<&Guns::WeaponUnitDetecting>(kFirstOffer, kOfferPeriod);
    for (const auto& part : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        ownMaterials.push_back(std::exchange(part->material, specialMaterial));
    }
}

void Guns::StopWeaponUnitDetect() {
    gunStandard = nullptr;
    // Makes a repeated call harmless, as when OnDisable runs for a gun that was on no stand.
    if (!std::exchange(unitDetecting, false)) return;
    Cancel<&Guns::WeaponUnitDetecting>();
    const auto parts = Object().GetAllInChildren<MeshRenderer>(Inactive::Include);
    // Materials go back by position, so the parts must be the same and in the same order as when
    // they were saved.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->material = ownMaterials.at(i);
    ownMaterials.clear();
}

void Guns::WeaponUnitDetecting() {
    // Offers start 0.1 s after detection begins and recur every 0.5 s, but nobody gets one until
    // the stand is set.
    if (!gunStandard) return;
    for (const auto& soldier : SoldiersWithin(GunStandard::kReach, Position())) {
        soldier->DetectWeapon(detectWeaponName, gunStandard);
    }
}

// Filling a gun's magazine, which the host alone does.

#include <algorithm>

#include "combat/guns.h"
#include "combat/unit_voice.h"
#include "director/rules/rules_menu.h"
#include "engine/animation/animator.h"
#include "units/player_state.h"

namespace {

constexpr float kRangerReloadStep = 0.05f;

}  // namespace

void Guns::ClientPlayerReloadCheck() {
    if (ammo < ammoDefault) StartReload();
}

void Guns::StartReload() {
    // Reload and ReloadDuration dereference playerState, so it has to be set before the routine
    // starts.
    if (!isReloading && maxAmmo >= 1 && playerState) Run<&Guns::Reload>();
}

Routine Guns::Reload() {
    if (const auto voice = playerState->Object().Get<UnitVoice>()) voice->HuReloadSpeak();
    ShowReloading(true);
    co_await Wait(ReloadDuration());

    const bool endless = aiControlled || RulesMenu::singleton->ammo == Rules::kFreeReloads;
    // A magazine filled beyond ammoDefault counts as missing nothing, so it is not cut down.
    const int missing = std::max(ammoDefault - ammo, 0);
    // With ammoDefault 30, ammo 12 and maxAmmo 10, 18 are missing and 10 are loaded, which leaves
    // ammo 22 and maxAmmo 0.
    const int loaded = endless ? missing : std::clamp(maxAmmo, 0, missing);
    ammo += loaded;
    if (!endless) maxAmmo -= loaded;
    ShowReloading(false);
}

Seconds Guns::ReloadDuration() const {
    const bool ranger = playerState->characterType == PlayerState::CharacterType::Ranger;
    const float perk = ranger ? 1 - kRangerReloadStep * playerState->perkFactor : 1;
    // The wait never drops below fireRate. A ranger with perkFactor 4 has a perk of 0.8, so a
    // reloadTime of 3 becomes 2.4 before the hero's factor.
    return Seconds(std::max(reloadTime * perk * playerState->heroItem.reload, fireRate));
}

void Guns::ShowReloading(bool reloading) {
    isReloading = reloading;
    if (!aiControlled && BelongsToLocalPlayer() && !localReloading.Empty()) return localReloading.Raise(reloading);
    if (unitAnimator) unitAnimator->SetBool("huReload", reloading);
    if (aiControlled && playerState) reloading ? playerState->SetReloadT() : playerState->SetReloadF();
}

void Guns::ForceStopReload() {
    // Both counts change only after the routine's wait, so a reload stopped during it leaves them
    // as they were.
    Stop<&Guns::Reload>();
    if (!aiControlled && BelongsToLocalPlayer()) ShowAmmo(std::to_string(ammo));
    ShowReloading(false);
}

// The reserves that a soldier starts with, and those that a player gets back on returning within a round.

#include "combat/guns.h"
#include "director/rules/rules_menu.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "units/player_state.h"

namespace {

constexpr float kRangerAmmoPerLevel = 0.05f;

}  // namespace

void PlayerState::GiveSpawnAmmo() {
    const int rule = RulesMenu::singleton->ammo;
    if (rule == Rules::kNoReserve) CollectAmmo(-1);
    if (rule == Rules::kDoubleReserve) CollectAmmo(1);
    CollectAmmo(resistance + heroItem.ammo);
}

void PlayerState::RangerCollectAmmo() {
    if (characterType == CharacterType::Ranger) CollectAmmo(static_cast<float>(perkFactor) * kRangerAmmoPerLevel);
}

// The record is of the loadout that the player chose, whatever the soldier has picked up since.
void PlayerState::RecordPlayerAmmo() const {
    DataTemp& registry = *DataTemp::dataTemp;
    const auto hub = aiControlled ? nullptr : registry.GetNetworkPlayerCtrl(unitNetID);
    if (!hub) return;
    auto& record = hub->GetPlayerAmmoData();
    // What an earlier life of this round left behind has not been handed out yet.
    if ((manualSpawn || !slots.BothIssued()) && registry.CheckPlayerDead(unitNetID)) return;
    if (manualSpawn) {
        record = {};
        return;
    }
    const auto [primary, secondary] = slots.RoundsLeft();
    record = {slots[kPrimary].loadoutKey, slots[kSecondary].loadoutKey, primary.ammo, primary.maxAmmo, secondary.ammo,
              secondary.maxAmmo};
}

bool PlayerState::RestorePlayerAmmo() {
    DataTemp& registry = *DataTemp::dataTemp;
    if (!isServerCtrl || aiControlled || manualSpawn || !registry.CheckPlayerDead(unitNetID)) return false;
    const auto hub = registry.GetNetworkPlayerCtrl(unitNetID);
    if (!hub) return true;
    const auto& record = hub->GetPlayerAmmoData();
    if (record.primaryName.empty()) return false;
    if (record.primaryName != slots[kPrimary].loadoutKey || record.secondaryName != slots[kSecondary].loadoutKey) {
        registry.AddToBlackList(unitNetID);
        return true;
    }
    if (record.primaryAmmo == WeaponSlots::kNeverIssued) return false;
    slots.Restore({{{record.primaryAmmo, record.primaryMaxAmmo}, {record.secondaryAmmo, record.secondaryMaxAmmo}}});
    return true;
}

// The reserves that a soldier starts with, and those that a player gets back on returning within a round.

#include "combat/guns.h"
#include "director/rules/rules_menu.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "units/player_state.h"

namespace {

constexpr float kRangerAmmoPerLevel = 0.05f;
/// In place of the rounds of a soldier who died before it had been issued any.
constexpr int kNeverIssued = -1;

}  // namespace

bool PlayerState::CollectAmmo(float percent) {
    if (!WeaponIn(kSecondary)) return false;
    for (const Slot& slot : slots)
        slot.weapon->maxAmmo += TruncateToInt(static_cast<float>(slot.weapon->GetMaxAmmoDefault()) * percent);
    return true;
}

bool PlayerState::IsOutOfAmmo() const {
    if (!WeaponIn(kSecondary)) return false;
    int rounds = 0;
    for (const Slot& slot : slots) rounds += slot.weapon->ammo + slot.weapon->maxAmmo;
    return rounds <= 0;
}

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
    const bool issued = static_cast<bool>(WeaponIn(kSecondary));
    // What an earlier life of this round left behind has not been handed out yet.
    if ((manualSpawn || !issued) && registry.CheckPlayerDead(unitNetID)) return;
    if (manualSpawn) {
        record = {};
        return;
    }
    const auto roundsOf = [&](const Slot& slot) {
        return issued ? slot.leftAtExchange.value_or(Rounds{slot.weapon->ammo, slot.weapon->maxAmmo})
                      : Rounds{kNeverIssued, kNeverIssued};
    };
    const Rounds primary = roundsOf(slots[kPrimary]), secondary = roundsOf(slots[kSecondary]);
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
    if (record.primaryAmmo == kNeverIssued) return false;
    const Rounds left[] = {{record.primaryAmmo, record.primaryMaxAmmo},
                           {record.secondaryAmmo, record.secondaryMaxAmmo}};
    for (const std::uint8_t index : {kPrimary, kSecondary}) {
        Slot& slot = slots[index];
        if (slot.leftAtExchange) {
            slot.leftAtExchange = left[index];
        } else {
            slot.weapon->ammo = left[index].ammo;
            slot.weapon->maxAmmo = left[index].maxAmmo;
        }
    }
    return true;
}

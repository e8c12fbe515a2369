/*
 * Tests that the host runs on a player, and whose outcome is an entry on the black list in
 * DataTemp. One compares the pace of a client's reports with the host's real clock; the other adds
 * up what a loadout costs and compares it with what the current wave allows. Neither returns a
 * verdict to its caller.
 */
#include "combat/guns.h"
#include "combat/weapons_manager.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"

namespace {

/// A client reports once a second of its own clock. This many reports within this many real seconds are too fast.
constexpr int kReportsInACheck = 26;
constexpr double kLeastHonestSeconds = 20;

constexpr int kBaseBudget = 3;

}  // namespace

void NetworkPlayerCtrl::CmdSpeedHackCheck(std::uint32_t /*id*/) {
    if (!DataBase::dataBaseScript->antiCheat || ++speedHackMsgAmount < kReportsInACheck) return;
    // At double speed 26 reports take about 13 real seconds and are caught, while an honest client
    // needs about 26.
    if (Clock::RealNow() - speedHackLastTime <= kLeastHonestSeconds) DataTemp::dataTemp->AddToBlackList(NetId());
    speedHackMsgAmount = 0;
    speedHackLastTime = Clock::RealNow();
}

void NetworkPlayerCtrl::WeightHackCheck(const std::string& primaryName, const std::string& secondaryName,
                                        float resistance, int perkFactor) {
    if (DataBase::dataBaseScript->allowChangeRules) return;
    const auto primary = WeaponsManager::weaponsManagerScript->GunNamed(primaryName);
    const auto secondary = WeaponsManager::weaponsManagerScript->GunNamed(secondaryName);
    // A missing gun counts as the right kind for its slot. Two guns that are both not secondary
    // give false == false and are flagged.
    const bool sameKind = (primary && primary->secondaryWeapon) == (!secondary || secondary->secondaryWeapon);

    // Wide, since two of the terms are whatever the client likes.
    std::int64_t cost = std::max(perkFactor, 0);
    cost += RoundToInt(std::max(resistance, 0.f) / kResistanceStep);
    for (const auto& gun : {primary, secondary}) cost += gun ? gun->weight : 0;

    DataTemp& match = *DataTemp::dataTemp;
    const PlayerStats* stats = match.StatsOf(NetId());
    const int budget = kBaseBudget + (stats != nullptr ? stats->extraWeight : 0) +
                       WaveManager::waveManagerScript->wavesCurrent * RulesMenu::singleton->weightGrow;
    // A cost equal to the budget passes: at wave 2, with a weightGrow of 1 and no extra weight,
    // the budget is 5, so 5 is allowed and 6 is not.
    if (cost > budget || sameKind) match.AddToBlackList(NetId());
}

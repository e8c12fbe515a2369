/*
 * Steps an order's percentage on a timer whose period grows with the number of soldiers.
 * Completion, the end of the match and an empty AI order all go through `CancelBuild`, which
 * clears the order for the next one.
 */
#include "combat/tunnel_control.h"

#include <algorithm>
#include <numeric>

#include "combat/weapons_manager.h"
#include "match/data_temp.h"

void TunnelControl::OnStart() { buildings.assign(WeaponsManager::weaponsManagerScript->weapons.size(), 0); }

void TunnelControl::Building() {
    constexpr auto kFirstStep = 0.001s, kStepPerUnit = 0.05s;
    buildAmount = std::reduce(buildings.begin(), buildings.end());
    if (isAIControl && isAISoldier && buildAmount <= 0) return CancelBuild();
    // An order of 4 steps every 0.05 * 4 = 0.2 seconds, so its hundred steps take about 20
    // seconds.
    Every<&TunnelControl::BuildProgress>(kFirstStep, kStepPerUnit * buildAmount);
}

void TunnelControl::BuildProgress() {
    constexpr int kComplete = 100;
    const bool ended = DataTemp::dataTemp && DataTemp::dataTemp->hasEnded;
    if (ended || ++percent >= kComplete) CancelBuild();
}

void TunnelControl::CancelBuild() {
    percent = 0;
    isBuilding = isAIControl = false;
    isAISoldier = true;
    std::ranges::fill(buildings, 0);
    Cancel<&TunnelControl::BuildProgress>();
}

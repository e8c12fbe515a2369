// How the rules bring about the first round, and reset the world for each one.

#include "combat/obstacles_manager.h"
#include "combat/weapons_manager.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/checkpoint/check_point_manager.h"
#include "director/count_down.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/helicopter.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"

namespace {

// Carries only these four rules. SyncRulesData sends them each second, and ResetRound once more,
// so that clients need not wait for the next turn.
void SendClientRules(const Rules& rules) {
    NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcSyncRulesData>(rules.infection, rules.timeover,
                                                                                rules.showHp, rules.weightGrow);
}

}  // namespace

void RulesMenu::GameServerInitialize() { Every<&RulesMenu::Initialize>(0.1s, 0.1s); }

// Polls every 0.1 s until allReady is set, then cancels its own timer so that the rest runs once.
// InitalPreset waits 0.05 s twice, so the preset is applied before the server's first sync, 1 s
// later.
void RulesMenu::Initialize() {
    if (!DataTemp::dataTemp->allReady) return;
    Cancel<&RulesMenu::Initialize>();
    Run<&RulesMenu::InitalPreset>();
    if (net::IsServer()) {
        Every<&RulesMenu::SyncRulesData>(1s, 1s);
    } else {
        // A peer that is not the server starts its first wave itself; 0 is the count of rounds
        // before it.
        WaveManager::waveManagerScript->WaveStart(0);
    }
}

// The controls work while their window is hidden, so it stays hidden throughout.
Routine RulesMenu::InitalPreset() {
    co_await Wait(0.05s);
    const int mode = DataBase::dataBaseScript->gameMode;
    if (IndexOf(presetDD) == mode) {
        // The dropdown already stands at this mode, so there is no selection to move and the
        // preset is applied directly.
        ChangePreset(mode);
    } else {
        Select(presetDD, mode);
    }
    ApplyRulesData();
    co_await Wait(0.05s);
    hasInitialized = true;
}

void RulesMenu::SyncRulesData() {
    if (!NetworkPlayerCtrl::networkCtrl) return;
    SendClientRules(*this);
    WaveManager::waveManagerScript->SendRecordBoardInfo();
}

void RulesMenu::ResetRound() {
    AIMain& director = *AISystem::aiSystemSript->aiMain;
    EvacuationManager& evacuation = *EvacuationManager::singleton;

    director.ResetRound();
    CountDown::singleton->ResetRound();
    DataTemp::dataTemp->RemoveAllUnits();
    SendClientRules(*this);
    // The new cases join the registry only when they start, so this clears away just the old ones.
    WeaponsManager::weaponsManagerScript->SystemSpawnAmmoCase();
    DataTemp::dataTemp->DestroyAllAmmoCase();

    // Obstacles are put away first, whatever the last mode was; only those of the current mode
    // come back below.
    ObstaclesManager::singleton->InactiveObstacles();
    evacuation.InactiveObstacles();
    evacuation.isEvacuationMode = IsEvacuationMode();
    director.ResetSystemSpawner(IsCheckPointMode());
    if (IsCheckPointMode()) {
        CheckPointManager::singleton->CreatCheckPoints();
        ObstaclesManager::singleton->ActiveObstacles();
    }
    if (IsEvacuationMode()) {
        evacuation.CreatGates();
        evacuation.ActiveObstacles();
    }

    // The wave announcement and the new helicopter follow half a second later, so the old
    // helicopter is told to go before RestartRound creates another.
    After<&RulesMenu::RestartRound>(0.5s);
    if (HelicopterAnimCtrl::singleton) HelicopterAnimCtrl::singleton->DestroyHelicopter();
}

void RulesMenu::RestartRound() {
    // The hub may have gone in the half second since ResetRound.
    if (!NetworkPlayerCtrl::networkCtrl) return;
    NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcSyncWaveStartUI>(
        WaveManager::waveManagerScript->wavesCurrent);
    if (HelicopterAnimCtrl::singleton && IsCheckPointMode()) HelicopterAnimCtrl::singleton->CreateHelicopter();
}

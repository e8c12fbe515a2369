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

constexpr auto kReadinessPoll = 0.1s;
constexpr auto kPresetDelay = 0.05s;
constexpr auto kSyncPeriod = 1s;
constexpr auto kRestartDelay = 0.5s;

void SendClientRules(const Rules& rules) {
    NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcSyncRulesData>(rules.infection, rules.timeover,
                                                                                rules.showHp, rules.weightGrow);
}

}  // namespace

void RulesMenu::OnStart() {
    if (!DataBase::dataBaseScript->gameServer) AwaitReadiness();
}

void RulesMenu::AwaitReadiness() { Every<&RulesMenu::Initialize>(kReadinessPoll, kReadinessPoll); }

void RulesMenu::Initialize() {
    // Polled every 0.1 seconds until all are ready; the timer is then cancelled, so the rest runs
    // once.
    if (!DataTemp::dataTemp->allReady) return;
    Cancel<&RulesMenu::Initialize>();
    Run<&RulesMenu::InitalPreset>();
    if (net::IsServer()) {
        Every<&RulesMenu::SyncRulesData>(kSyncPeriod, kSyncPeriod);
    } else {
        WaveManager::waveManagerScript->WaveStart(0);
    }
}

// The controls work while their window is hidden, so it stays hidden throughout.
Routine RulesMenu::InitalPreset() {
    co_await Wait(kPresetDelay);
    const int mode = DataBase::dataBaseScript->gameMode;
    // If the control already stands at this mode, selecting it would change nothing, so the preset
    // is loaded directly.
    if (IndexOf(presetDD) == mode) {
        ChangePreset(mode);
    } else {
        Select(presetDD, mode);
    }
    // The rules are applied only after the preset has moved the controls, and hasInitialized waits
    // for a further delay after that.
    ApplyRulesData();
    co_await Wait(kPresetDelay);
    hasInitialized = true;
}

void RulesMenu::SyncRulesData() {
    // The periodic timer can fire while there is no network controller, and such a tick is
    // skipped.
    if (!NetworkPlayerCtrl::networkCtrl) return;
    SendClientRules(*this);
    WaveManager::waveManagerScript->SendRecordBoardInfo();
}

// Clears away the old round first and then puts up only what the current mode needs. Half a second
// later RestartRound announces the wave.
void RulesMenu::ResetRound() {
    AIMain& director = AISystem::Director();
    EvacuationManager& evacuation = *EvacuationManager::singleton;

    director.ResetRound();
    CountDown::singleton->ResetRound();
    DataTemp::dataTemp->RemoveAllUnits();
    SendClientRules(*this);
    // The new cases join the registry only when they start, so this clears away just the old ones.
    WeaponsManager::weaponsManagerScript->SystemSpawnAmmoCase();
    DataTemp::dataTemp->DestroyAllAmmoCase();

    // The wave's end has removed these, unless the round is reset while it runs.
    CheckPointManager::singleton->DestroyAllCheckPoints();
    // The old gates must go before CreatGates runs below, or the new ones would be taken away with
    // them.
    evacuation.DestroyAllGates();
    ObstaclesManager::singleton->InactiveObstacles();
    evacuation.InactiveObstacles();
    // Set anew for each round, as the mode may have changed; PositionCheck reads this flag to
    // decide whether lagging behind the spawn point counts.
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

    After<&RulesMenu::RestartRound>(kRestartDelay);
    // CreateHelicopter refuses while a flight exists, so the old one has to be gone before
    // RestartRound asks for the next. This call comes well within the delay.
    if (HelicopterAnimCtrl::singleton) HelicopterAnimCtrl::singleton->DestroyHelicopter();
}

void RulesMenu::RestartRound() {
    // The controller may have gone during the delay; then neither the announcement nor the flight
    // takes place.
    if (!NetworkPlayerCtrl::networkCtrl) return;
    NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcSyncWaveStartUI>(
        WaveManager::waveManagerScript->wavesCurrent);
    // Only CheckPoint mode begins its flight with the round; in Evacuation mode none is started
    // here.
    if (HelicopterAnimCtrl::singleton && IsCheckPointMode()) HelicopterAnimCtrl::singleton->CreateHelicopter();
}

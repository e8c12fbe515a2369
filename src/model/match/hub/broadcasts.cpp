/*
 * Carries the host's match state to the clients: the clock, rules, unit counts and obstacle sets,
 * along with effects and notices. The host gathers the values and calls an `Rpc` method, which
 * runs on the host as well. Those that overwrite state the host owns therefore return early there,
 * while those that only show something run on every peer.
 */
#include "combat/object_pool.h"
#include "combat/obstacles_manager.h"
#include "combat/sound_effects.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/count_down.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "units/player_state.h"

using Hub = NetworkPlayerCtrl;

namespace {

// A template, so that both obstacle managers can be switched through the method names they share.
template <class Obstacles>
void Switch(Obstacles& obstacles, bool on) {
    on ? obstacles.ActiveObstacles() : obstacles.InactiveObstacles();
}

}  // namespace

// The round

void NetworkPlayerCtrl::RequestServerTime() { ToHost<&Hub::CmdSendServerTime>(); }

void NetworkPlayerCtrl::CmdSendServerTime() {
    // On the host only its own player's hub is local, so a request from a client's hub broadcasts
    // nothing.
    if (IsLocalPlayer()) ToAll<&Hub::RpcServerTimeCallBack>(CountDown::time, CountDown::totalTime);
}

void NetworkPlayerCtrl::RpcServerTimeCallBack(int time, int totalTime) {
    // The host's clock is the source, and an older value coming back could turn it back.
    if (IsServer()) return;
    CountDown::time = time;
    CountDown::totalTime = totalTime;
}

void NetworkPlayerCtrl::RpcSyncWaveStartUI(int wave) { WaveManager::waveManagerScript->WaveStart(wave); }

void NetworkPlayerCtrl::RpcSyncWaveCompleteUI(int value) { WaveManager::waveManagerScript->WaveComplete(value); }

void NetworkPlayerCtrl::RpcSyncRulesData(bool infection, std::uint8_t timeover, bool showHp, int weightGrow) {
    // The host's rules are the source, and may have changed since they were sent.
    if (IsServer()) return;
    RulesMenu& rules = *RulesMenu::singleton;
    rules.infection = infection;
    rules.timeover = timeover;
    rules.showHp = showHp;
    rules.weightGrow = weightGrow;
}

void NetworkPlayerCtrl::RpcSyncRecordBoardInfo(bool allowChangeRules, int gameMode, int gameDifficulty, int gameMap,
                                               int wavesVictory) {
    // On a client this replaces the choices in its own `DataBase` with the host's.
    if (IsServer()) return;
    DataBase& store = *DataBase::dataBaseScript;
    store.allowChangeRules = allowChangeRules;
    store.gameMode = gameMode;
    store.gameDifficulty = gameDifficulty;
    store.gameMap = gameMap;
    WaveManager::waveManagerScript->wavesVictory = wavesVictory;
}

void NetworkPlayerCtrl::RpcServerSendGameOverMsg() {
    // Sets the flag on this peer's `networkCtrl`, which need not be the hub that carried the
    // message.
    if (networkCtrl) networkCtrl->gameOverMsg = true;
}

// Units

void NetworkPlayerCtrl::ChangeUnitAmount() {
    const DataTemp& match = *DataTemp::dataTemp;
    const AIMain& director = *AISystem::aiSystemSript->aiMain;
    // The director's totals are added to the living units: 5 living soldiers and a `huTotalAmount`
    // of 3 are sent as 8.
    ToAll<&Hub::RpcSyncUnitsAmount>(static_cast<int>(match.soldierPool.size()) + director.huTotalAmount,
                                    static_cast<int>(match.zombiePool.size()) + director.zbTotalAmount);
}

void NetworkPlayerCtrl::RpcSyncUnitsAmount(int huAmount, int zbAmount) {
    HubNews::unitsCounted.Raise(huAmount, zbAmount);
}

void NetworkPlayerCtrl::RpcSyncAISoldierAmount(int amount) {
    if (!IsServer()) DataTemp::dataTemp->currentAISoldierAmount = amount;
}

void NetworkPlayerCtrl::CmdGetSoldierPosition(std::uint32_t id) {
    const auto& soldiers = DataTemp::dataTemp->soldierPool;
    // A player can ask only under its own id. The first soldier in the pool serves as the place,
    // and with no soldier alive there is no answer.
    if (id == NetId() && !soldiers.empty()) ToAll<&Hub::RpcSendSoldierPosition>(id, soldiers.front()->Position());
}

void NetworkPlayerCtrl::RpcSendSoldierPosition(std::uint32_t id, Vector3 pos) {
    // The position goes to everyone, so each peer but the one that asked drops it here.
    if (IsOwnId(id)) HubNews::observerPlaced.Raise(pos);
}

// The map

void NetworkPlayerCtrl::SyncObstaclesStates() {
    // Without an obstacle set there is no state to send.
    if (const auto set = ObstaclesManager::singleton) ToAll<&Hub::RpcSyncObstaclesStates>(set->GetActive());
}

void NetworkPlayerCtrl::RpcSyncObstaclesStates(bool isActive) {
    const auto set = ObstaclesManager::singleton;
    // Compares first, so a repeated message does not switch a set that is already in that state.
    if (!IsServer() && set && set->GetActive() != isActive) Switch(*set, isActive);
}

void NetworkPlayerCtrl::SyncEvacuationObstaclesStates() {
    if (const auto set = EvacuationManager::singleton) ToAll<&Hub::RpcSyncEvacuationObstaclesStates>(set->hasActived);
}

void NetworkPlayerCtrl::RpcSyncEvacuationObstaclesStates(bool isActive) {
    const auto set = EvacuationManager::singleton;
    // The same rule as for the ordinary obstacles, with `hasActived` as the state.
    if (!IsServer() && set && set->hasActived != isActive) Switch(*set, isActive);
}

void NetworkPlayerCtrl::RpcCreatInfectionEffect(Vector3 pos) {
    for (const char* effect : {"TranslatingRed", "HuDeadSound"}) ShowPooled(ObjectPool::Named(effect), pos);
}

void NetworkPlayerCtrl::RpcEnableNukeEffectUI() {
    HubNews::nukeDropped.Raise();
    // The sound is optional: the event above is raised even where `SoundEffects` does not exist.
    if (SoundEffects::singleton) SoundEffects::singleton->PlaySoundEffect("nuke");
}

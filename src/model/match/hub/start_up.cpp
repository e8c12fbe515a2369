/*
 * Takes a player from the start of its hub to being ready to play. The host repeats a ready
 * signal; meanwhile the local player's hub reports itself loaded and polls for that signal. Once
 * it has come, both polls end and the hub asks the host for its id, its stats record and the
 * weapon stats. Beside this, the host checks the player's version and tells a joiner the current
 * wave, each after a delay that leaves the other side time to get going.
 */
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/count_down.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/farewell.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "match/net_discovery.h"
#include "match/unique_list.h"

using Hub = NetworkPlayerCtrl;

namespace {

constexpr auto kVersionCheckDelay = 10s;
constexpr auto kWaveCountDelay = 2s;
constexpr auto kWeaponStatsDelay = 3s;
constexpr auto kSoon = 0.1s;
constexpr auto kReadyPoll = 0.5s;

}  // namespace

void NetworkPlayerCtrl::OnStart() {
    // Peers accept these, although nothing in the game sends them.
    net::DeclareCalls<&Hub::CmdMoveGroup, &Hub::CmdClientChangeGroupAI, &Hub::RpcServerSendEndMsg>();
    if (!IsServer()) return;
    // The player has this long to send its version, because the check treats a missing one like a
    // different one.
    After<&Hub::CheckPlayerVerification>(kVersionCheckDelay);
    Every<&Hub::ServerSyncMvpTag>(1s, 1s);
    DataTemp::dataTemp->AddNetworkPlayerCtrl(*this);
}

void NetworkPlayerCtrl::OnStartLocalPlayer() {
    // Set before anything else here, because messages that arrive on other players' hubs reach the
    // local one through this pointer.
    networkCtrl = this;
    netID = NetId();
    HubNews::localStarted.Raise(IsServer());
    // These timers serve the whole match, so they run on the host's own hub only and not once for
    // each player.
    if (IsServer()) StartHostTimers();

    ToHost<&Hub::CmdSendPlayerVerificationToServer>(PlayerVerification{DataBase::dataBaseScript->version});
    ToHost<&Hub::CmdGetCurrentWaveCount>();
    Every<&Hub::ServerReadyDetect>(kSoon, kReadyPoll);
    Every<&Hub::SendLoadedMsg>(kSoon, kReadyPoll);
    CountDown::singleton->Inital(IsServer());
}

void NetworkPlayerCtrl::StartHostTimers() {
    // Repeated for as long as the hub lives, so that a player who joins late still gets the signal
    // within about a second.
    Every<&Hub::ServerSendReadyRpc>(kSoon, 1s);
    AISystem::aiSystemSript->aiMain->Inital();
    Every<&Hub::RequestServerTime>(0.01s, 1s);
    Every<&Hub::ChangeUnitAmount>(kSoon, 1s);
    Every<&Hub::SyncPlayerStats>(1s, 1s);
    Every<&Hub::SyncObstaclesStates>(1s, 1s);
    Every<&Hub::SyncEvacuationObstaclesStates>(1s, 1s);
    Every<&Hub::ReplaceError>(1s, 1s);
}

// Readiness

void NetworkPlayerCtrl::ServerSendReadyRpc() { ToAll<&Hub::RpcServerAlready>(); }

void NetworkPlayerCtrl::RpcServerAlready() {
    // The signal arrives on the host's hub, but the local player's hub is the one that polls for
    // it. If that one has not started yet the signal is lost, and the next one makes up for it.
    if (networkCtrl) networkCtrl->isServerReady = true;
}

void NetworkPlayerCtrl::SendLoadedMsg() { ToHost<&Hub::CmdSendLoadedMsg>(NetId()); }

void NetworkPlayerCtrl::CmdSendLoadedMsg(std::uint32_t id) {
    // A hub accepts only its own id. The ids are gathered on the host's own hub, and since the
    // report is repeated until the player is ready, each is added once.
    if (id == NetId() && networkCtrl) AddOnce(networkCtrl->loadedPlayersID, id);
}

void NetworkPlayerCtrl::ServerReadyDetect() {
    if (!isServerReady) return;
    // Both polls must stop here, or the requests below would be sent again every half second.
    Cancel<&Hub::SendLoadedMsg>();
    Cancel<&Hub::ServerReadyDetect>();
    HubNews::hostReady.Raise();
    DataTemp::dataTemp->allReady = true;

    ToHost<&Hub::CmdCreatPlayerID>();
    ToHost<&Hub::CmdCreatPlayerStats>(DataBase::playerName);
    ToHost<&Hub::CmdRequestWeaponStats>();
    // Only a host that plays itself can be found on the local network; clients and a `gameServer`
    // do not advertise.
    if (NetDiscovery::singleton && IsServer() && !DataBase::dataBaseScript->gameServer) Run<&Hub::StartAsServerDelay>();
}

Routine NetworkPlayerCtrl::StartAsServerDelay() {
    const DataBase& store = *DataBase::dataBaseScript;
    // This is the answer that a search gets, so it has to be in place before advertising starts.
    NetDiscovery::singleton->SetBroadcastData(store.gameMap, store.gameMode, store.gameDifficulty);
    co_await Wait(kSoon);
    NetDiscovery::singleton->Advertise();
}

void NetworkPlayerCtrl::CmdCreatPlayerID() { DataTemp::dataTemp->CreatPlayerID(NetId()); }

void NetworkPlayerCtrl::CmdCreatPlayerStats(const std::string& playerName) {
    DataTemp::dataTemp->CreatPlayerStats(NetId(), playerName);
}

// The version

void NetworkPlayerCtrl::CmdSendPlayerVerificationToServer(std::optional<PlayerVerification> verification) {
    playerVerification = std::move(verification);
}

void NetworkPlayerCtrl::CheckPlayerVerification() {
    if (!playerVerification || playerVerification->version != DataBase::dataBaseScript->version) {
        Dismiss(Owner(), Farewell::OtherVersion);
    }
}

// What a joiner is told

void NetworkPlayerCtrl::CmdGetCurrentWaveCount() {
    // Requests that come while an answer is pending are covered by that answer.
    if (!IsPending<&Hub::SetCurrentWaveDeley>()) After<&Hub::SetCurrentWaveDeley>(kWaveCountDelay);
}

void NetworkPlayerCtrl::SetCurrentWaveDeley() {
    // The count is read when the delay is over, so a wave that began meanwhile is included. It
    // goes to everyone with the id of the player it is meant for, and the others ignore it.
    ToAll<&Hub::RpcSendCurrentWaveCount>(NetId(), WaveManager::waveManagerScript->wavesCurrent);
}

void NetworkPlayerCtrl::RpcSendCurrentWaveCount(std::uint32_t clientID, int waveCurrent) {
    // The host's own count may have moved on since it was sent.
    if (IsOwnId(clientID) && !IsServer()) Run<&Hub::TakeWaveCount>(waveCurrent);
}

Routine NetworkPlayerCtrl::TakeWaveCount(int waves) {
    // A joiner's start-up counts a wave of its own. On a slow machine that would come after the host's count, and
    // the player would spend a wave's weight too much and be black-listed.
    while (!RulesMenu::singleton->HasInitialized()) co_await NextFrame();
    WaveManager::waveManagerScript->wavesCurrent = waves;
}

void NetworkPlayerCtrl::CmdRequestWeaponStats() {
    // The flag is set by the first request and is not cleared here, so further requests from the
    // same player start no second answer.
    if (!std::exchange(hasSendWeaponStats, true)) After<&Hub::SendWeaponStats>(kWeaponStatsDelay);
}

void NetworkPlayerCtrl::SendWeaponStats() {
    ToOne<&Hub::TargetReciveWeaponStats>(Owner(), DataTemp::dataTemp->weaponStatsTempArray);
}

void NetworkPlayerCtrl::TargetReciveWeaponStats(std::vector<WeaponStats> weaponStats) {
    DataTemp::dataTemp->ReciveWeaponStatsFromServer(std::move(weaponStats));
}

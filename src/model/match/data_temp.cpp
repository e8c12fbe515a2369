/*
 * Keeps the players, scores, heroes and placed objects of one match, mostly on the host. A hub
 * enters through `AddNetworkPlayerCtrl`, and a routine started there decides, once the rules are
 * ready, whether its player begins as a hero. Repeating sweeps look the stored ids up among the
 * hubs and drop cameras, statistics and black-list entries whose hub is gone. `ResetPlayerStats`
 * turns the round over, and reads the old scores for the MVP and the hero draw before it resets
 * them.
 */
#include "match/data_temp.h"

#include "combat/guns.h"
#include "combat/hero_library.h"
#include "combat/object_destory.h"
#include "combat/weapons_manager.h"
#include "director/rules/rules_menu.h"
#include "engine/math/random.h"
#include "match/bad_words_filter.h"
#include "match/data_base.h"
#include "match/hub/network_player_ctrl.h"
#include "match/unique_list.h"

namespace {

constexpr int kHeroChoices = 3;
constexpr std::size_t kMostMines = 10;
constexpr auto kFirstCleanUp = 5s;
constexpr auto kCleanUpPeriod = 2s;
constexpr auto kRulesPoll = 0.1s;

bool IsHosting() { return NetworkPlayerCtrl::networkCtrl && net::IsServer(); }

}  // namespace

void DataTemp::OnWake() { dataTemp = this; }

void DataTemp::OnStart() {
    DrawHeroItems();
    Every<&DataTemp::RemoveDisconnectedPlayerID>(kFirstCleanUp, kCleanUpPeriod);
    Every<&DataTemp::RemoveDisconnectedPlayerStats>(kFirstCleanUp, kCleanUpPeriod);
    Every<&DataTemp::RemoveDisconnectedBlackListID>(kFirstCleanUp, kCleanUpPeriod);
    Every<&DataTemp::CheckMVP>(1s, 1s);
    InitialWeaponStatsTempArray();
}

// Players

void DataTemp::AddNetworkPlayerCtrl(NetworkPlayerCtrl& hub) {
    netCtl.emplace_back(hub);
    Run<&DataTemp::SendHeroItemsDelay>(Ref(hub));
}

// Also drops empty references from `netCtl`, so it must not be called from a loop over that list.
bool DataTemp::CheckConnection(std::uint32_t netId) {
    std::erase(netCtl, Ref<NetworkPlayerCtrl>());
    return static_cast<bool>(GetNetworkPlayerCtrl(netId));
}

Ref<NetworkPlayerCtrl> DataTemp::GetNetworkPlayerCtrl(std::uint32_t netId) const {
    const auto found = std::ranges::find_if(netCtl, [netId](const auto& hub) { return hub && hub->NetId() == netId; });
    return found == netCtl.end() ? nullptr : *found;
}

net::Connection DataTemp::GetPlayerConnection(std::uint32_t netId) const {
    const auto hub = GetNetworkPlayerCtrl(netId);
    return hub ? hub->Owner() : net::Connection();
}

void DataTemp::AddToBlackList(std::uint32_t netId) { AddOnce(blackList, netId); }

bool DataTemp::BlackListCheck(std::uint32_t netId) const { return Contains(blackList, netId); }

void DataTemp::SetAlive(std::uint32_t netId, bool isAlive) {
    if (PlayerStats* stats = StatsOf(netId)) stats->isAlive = isAlive;
    if (!isAlive) AddDeadPlayer(netId);
}

void DataTemp::AddDeadPlayer(std::uint32_t netId) { AddOnce(deadPlayerList, netId); }

bool DataTemp::CheckPlayerDead(std::uint32_t netId) const { return Contains(deadPlayerList, netId); }

void DataTemp::RemoveDisconnectedPlayerID() {
    cameras.DropFirst([this](std::uint32_t id) { return !CheckConnection(id); });
}

void DataTemp::RemoveDisconnectedPlayerStats() {
    // Finds one leaver a run, as the sweep of the black list does: three who leave together are
    // gone after three runs, 2 s apart.
    const auto gone =
        std::ranges::find_if(playerStats, [this](const auto& stats) { return !CheckConnection(stats.networkID); });
    if (gone != playerStats.end()) playerStats.erase(gone);
}

void DataTemp::RemoveDisconnectedBlackListID() {
    const auto gone = std::ranges::find_if(blackList, [this](std::uint32_t id) { return !CheckConnection(id); });
    if (gone != blackList.end()) blackList.erase(gone);
}

// Statistics, the MVP and heroes

void DataTemp::CreatPlayerStats(std::uint32_t networkID, const std::string& playerName) {
    if (StatsOf(networkID) != nullptr) return;
    const auto hub = GetNetworkPlayerCtrl(networkID);
    // The hero flag comes from the hub, since `MakeHero` may have run before there was a record to
    // mark.
    playerStats.push_back({.networkID = networkID,
                           .name = BadWordsFilter::singleton().WordsCheck(playerName),
                           .isHero = hub && hub->isHero});
}

PlayerStats* DataTemp::StatsOf(std::uint32_t netId) {
    const auto found = std::ranges::find(playerStats, netId, &PlayerStats::networkID);
    return found == playerStats.end() ? nullptr : &*found;
}

std::string DataTemp::GetPlayerName(std::uint32_t netId) {
    const PlayerStats* stats = StatsOf(netId);
    return stats != nullptr ? stats->name : PlayerStats().name;
}

int DataTemp::GetTotalScore(const PlayerStats& stats) { return stats.MatchScore(); }

void DataTemp::CheckMVP() {
    // Replaces only an MVP who is gone; a player who overtakes a present one waits for the next
    // `ResetMVP`. The initial id 0 belongs to no player, so the first score above 0 is picked up
    // here.
    if (!CheckConnection(mvpNetID)) ResetMVP();
}

void DataTemp::ResetMVP() {
    if (!IsHosting()) return;
    int best = 0;
    for (const PlayerStats& stats : playerStats) {
        // Only a higher score takes over: 5, 8 and 8 pick the second player.
        if (GetTotalScore(stats) <= best) continue;
        best = GetTotalScore(stats);
        mvpNetID = stats.networkID;
    }
}

void DataTemp::DrawHeroItems() { heroItems = HeroLibrary::GetHeroItems(kHeroChoices); }

void DataTemp::MakeHero(NetworkPlayerCtrl& hub) {
    if (PlayerStats* stats = StatsOf(hub.NetId())) stats->isHero = true;
    hub.ToAll<&NetworkPlayerCtrl::RpcSetHero>(true);
    SendHeroItems(hub);
}

Routine DataTemp::SendHeroItemsDelay(Ref<NetworkPlayerCtrl> hub) {
    co_await NextFrame();
    while (!RulesMenu::singleton->HasInitialized()) co_await Wait(kRulesPoll);
    // A game server's own local client is no player.
    if (!hub || (DataBase::dataBaseScript->gameServer && hub->IsLocalPlayer())) co_return;
    // Counts joins, not present players: with a `heroAmount` of 2 the first two become heroes, and
    // the third does not, even if one of them has left.
    if (++totalJoinedPlayerAmount <= RulesMenu::singleton->heroAmount) MakeHero(*hub);
}

void DataTemp::SetHero() {
    if (!IsHosting()) return;
    DrawHeroItems();
    std::vector<PlayerStats*> ranking;
    for (PlayerStats& stats : playerStats) {
        // Skips players who left since the last sweep, which lets the draw below dereference
        // `GetNetworkPlayerCtrl` without a test.
        if (!CheckConnection(stats.networkID)) continue;
        stats.isHero = false;
        const bool isServerItself = DataBase::dataBaseScript->gameServer && NetworkPlayerCtrl::IsOwnId(stats.networkID);
        // Points into `playerStats`, so no record may be added or erased until the draw is over.
        if (!isServerItself) ranking.push_back(&stats);
    }
    // Each hub loses the role first, or a hero of the last round who is not drawn again would keep
    // it.
    for (const auto& hub : netCtl) {
        if (hub) hub->ToAll<&NetworkPlayerCtrl::RpcSetHero>(false);
    }

    std::ranges::stable_sort(ranking, std::greater(), [](const PlayerStats* stats) { return GetTotalScore(*stats); });
    for (int heroes = 0; heroes < RulesMenu::singleton->heroAmount && !ranking.empty(); ++heroes) {
        // Five players give a better half of 3, so a random value of 0.5 becomes 0.5 * 2 = 1, the
        // second best. A single player gives a half of 1 and index 0.
        const std::size_t betterHalf = (ranking.size() + 1) / 2;
        const auto drawn = ranking.begin() + RoundToInt(Random::Value() * static_cast<float>(betterHalf - 1));
        MakeHero(*GetNetworkPlayerCtrl((*drawn)->networkID));
        // Keeps a player from being drawn twice. The half shrinks too: with four left it is 2.
        ranking.erase(drawn);
    }
}

void DataTemp::GiveUpHero(std::uint32_t netId) {
    if (PlayerStats* stats = StatsOf(netId)) stats->isHero = false;
}

void DataTemp::SendHeroItems(const NetworkPlayerCtrl& hub) const {
    NetworkPlayerCtrl::networkCtrl->ToOne<&NetworkPlayerCtrl::TargetSendHeroItems>(hub.Owner(), heroItems);
}

void DataTemp::ResetPlayerStats() {
    // These two use the scores of the round that has ended, so they must come before `ResetStats`.
    ResetMVP();
    SetHero();
    ResetAdItemTypes();
    blackList.clear();
    for (PlayerStats& stats : playerStats) stats.ResetStats();
    ResetDeadPlayer();
}

void DataTemp::ResetAdItemTypes() {
    for (const auto& hub : netCtl) {
        if (hub) hub->ResetAdItemTypes();
    }
}

void DataTemp::SendZombiePlayerKillingMessage(std::uint32_t killerId, std::uint32_t deadId) {
    if (!IsHosting() || !RulesMenu::singleton->infection || (killerId == 0 && deadId == 0)) return;
    const auto nameOf = [this](std::uint32_t id) -> std::string {
        if (id == 0) return "BOT";
        const PlayerStats* stats = StatsOf(id);
        return stats != nullptr ? stats->name : "";
    };
    const std::string killer = nameOf(killerId);
    const std::string victim = nameOf(deadId);
    // An empty name means a player without a record, and then nothing is sent. Killer 0 and a
    // victim named Player read "BOT ☣ Player".
    if (killer.empty() || victim.empty()) return;
    NetworkPlayerCtrl::networkCtrl->ToAll<&NetworkPlayerCtrl::RpcServerSyncConsoleMessage>(killer + " ☣ " + victim,
                                                                                           kYellow);
}

// The world

void DataTemp::DestroyAllAmmoCase() {
    // The list is emptied before the loop, so nothing that `Destroy` sets off can change what is
    // being walked.
    for (const auto& ammoCase : std::exchange(ammoCaseList, {})) {
        if (ammoCase) ammoCase->Destroy();
    }
}

void DataTemp::AddMine(Ref<ObjectDestory> mine) {
    AddOnce(mineList, mine);
    if (mineList.size() > kMostMines) mineList.front()->MineForceDestroy();
}

void DataTemp::RemoveMine(Ref<ObjectDestory> mine) { std::erase(mineList, mine); }

void DataTemp::SetAdsResistance(Seconds time) {
    AdsResistance = true;
    // A second grant must not be cut short by the first one's timer: 3 s granted at 0 and again at
    // 2 end at 5.
    Cancel<&DataTemp::ResetAdsResistance>();
    After<&DataTemp::ResetAdsResistance>(time);
}

void DataTemp::InitialWeaponStatsTempArray() {
    weaponStatsTempArray.clear();
    for (const auto& weapon : WeaponsManager::weaponsManagerScript->weapons) {
        // Copies just the `WeaponStats` part of the gun, in the order of `weapons`, so the indices
        // match.
        weaponStatsTempArray.push_back(static_cast<const WeaponStats&>(*weapon->Get<Guns>()));
    }
}

void DataTemp::ReciveWeaponStatsFromServer(std::vector<WeaponStats> stats) {
    weaponStatsTemp = std::move(stats);
    weaponStatsReceived.Raise();
}

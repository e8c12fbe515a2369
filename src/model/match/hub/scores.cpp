/*
 * Keeps the match's scores on the host and hands them out. Hits and heals are added to the records
 * in `DataTemp`, and a repeating timer sends a copy of all records to the peers, where each player
 * picks out its own money. The MVP mark and the hero items also go from the host to the clients,
 * and the host skips those messages because it holds the originals.
 */
#include "director/wave_manager.h"
#include "match/bad_words_filter.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"

using Hub = NetworkPlayerCtrl;

namespace {

/// The player's record while it can earn anything, or null.
PlayerStats* Earner(std::uint32_t player) {
    // Between waves nobody earns, so callers must expect null even for a player who has a record.
    return WaveManager::waveManagerScript->waveStarted ? DataTemp::dataTemp->StatsOf(player) : nullptr;
}

}  // namespace

void NetworkPlayerCtrl::RecordDamageMsg(const HitCredit& hit) {
    PlayerStats* dealer = Earner(hit.damageNetID);
    if (dealer == nullptr) return;
    dealer->damage += hit.damage;
    dealer->stun += hit.stunTime;
    if (hit.isHeadShoot) ++dealer->headShot;
    // Damage, stun and head shots count for each hit; what follows is paid for the killing hit
    // alone.
    if (!hit.isKill) return;

    dealer->money += hit.reward;
    ++dealer->kill;
    if (hit.isSpecialZ) ++dealer->specialZombie;
    PlayerStats* helper = hit.haveAssist ? Earner(hit.assistID) : nullptr;
    // A player who is named as the helper in their own kill gets no assist.
    if (helper == nullptr || helper == dealer) return;
    ++helper->assist;
    // The helper's half comes on top of the killer's reward: for a reward of 50 the killer gets 50
    // and the helper 25.
    helper->money += hit.reward / 2;
}

void NetworkPlayerCtrl::RecordHealData(std::uint32_t networkID, int heal) {
    if (PlayerStats* healer = Earner(networkID)) healer->heal += heal;
}

void NetworkPlayerCtrl::SyncPlayerStats() {
    std::vector<PlayerStats> shown = DataTemp::dataTemp->playerStats;
    // With `gameServer` set, the host's own record is left out of the copy that is shown; the
    // record itself stays in `playerStats`.
    if (DataBase::dataBaseScript->gameServer) {
        std::erase_if(shown, [](const PlayerStats& stats) { return IsOwnId(stats.networkID); });
    }
    ToAll<&Hub::RpcSyncPlayerStats>(shown);
    // The list is moved only after it has been sent, since the move leaves `shown` without its
    // contents.
    DataTemp::dataTemp->playerStatsArray = std::move(shown);
}

void NetworkPlayerCtrl::RpcSyncPlayerStats(std::vector<PlayerStats> playerStatsArray) {
    for (const PlayerStats& stats : playerStatsArray) {
        // The message carries everyone's record, but only the receiver's own may set its money.
        if (!IsOwnId(stats.networkID)) continue;
        DataBase::dataBaseScript->moneyTemp = stats.money;
        HubNews::moneyCounted.Raise(stats.money);
    }
    DataTemp::dataTemp->playerStatsArray = std::move(playerStatsArray);
}

// The MVP and heroes

void NetworkPlayerCtrl::ServerSyncMvpTag() {
    mvpID = DataTemp::dataTemp->mvpNetID;
    // Each player's hub on the host works this out for its own player, so when the MVP changes the
    // old one's mark goes and the new one's comes with the next round of calls.
    isMVP = mvpID == NetId();
    ToAll<&Hub::RpcSyncMvpTag>(isMVP, mvpID);
}

void NetworkPlayerCtrl::RpcSyncMvpTag(bool isTheMvp, std::uint32_t idOfMvp) {
    if (IsServer()) return;
    isMVP = isTheMvp;
    mvpID = idOfMvp;
}

void NetworkPlayerCtrl::CmdGiveUpHero() {
    ToAll<&Hub::RpcSetHero>(false);
    DataTemp::dataTemp->GiveUpHero(NetId());
}

void NetworkPlayerCtrl::TargetSendHeroItems(std::vector<HeroItem> heroItems) {
    if (!IsServer()) DataTemp::dataTemp->heroItems = std::move(heroItems);
}

// The end-screen exchange belongs to the message set, but no host sends its end: players see the score board after
// each round instead, and a client shows nothing of it.

void NetworkPlayerCtrl::RpcServerSendEndMsg(bool /*isVictory*/) {}

void NetworkPlayerCtrl::CmdSendPlayerInfoToServer(bool /*isCommander*/, const std::string& playerName, int deadTimes,
                                                  int income) {
    EndScreenRows& rows = networkCtrl->endScreenRows;
    // Names are filtered before they reach the other players. When the rows are full the new one
    // is dropped, and the existing rows are still sent.
    if (rows.HasRoom()) rows.Add(BadWordsFilter::singleton().WordsCheck(playerName), deadTimes, income);
    ToAll<&Hub::RpcServerPlayerInfoCallBack>(rows.serverPlayerName, rows.serverDeadTimes, rows.serverIncome);
}

void NetworkPlayerCtrl::RpcServerPlayerInfoCallBack(const std::vector<std::string>& /*playerName*/,
                                                    const std::vector<int>& /*deadTimes*/,
                                                    const std::vector<int>& /*income*/) {}

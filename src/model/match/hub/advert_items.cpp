/*
 * Answers a player's request for an advert item on the host. The quota decides first; a granted
 * type is then looked up in a table of effects, which act on the whole match, and a console line
 * tells everyone. The requester alone hears how many uses remain.
 */
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

using Hub = NetworkPlayerCtrl;

namespace {

constexpr int kHealing = 30;
constexpr float kStunSeconds = 3;
constexpr float kStunDamage = 1;
constexpr auto kResistanceTime = 3s;

void HealAllHumans(DataTemp& match) {
    for (const auto& soldier : match.soldierPool) soldier->HealImmediately(kHealing);
}

void StunAllZombies(DataTemp& match) {
    // A copy: a zombie that dies of it leaves the list.
    for (const auto& zombie : Snapshot(match.zombiePool)) {
        zombie->ZbUnderAttack(kZero, 0, kStunSeconds, kStunDamage, EnemyState::DamageType::Stun);
    }
}

void GrantResistance(DataTemp& match) { match.SetAdsResistance(kResistanceTime); }

struct AdItem {
    std::string_view type;
    void (*apply)(DataTemp&);
    const char* announcement;
};

constexpr AdItem kAdItems[] = {
    {"heal_all_human", HealAllHumans, ": Heal all humans."},
    {"stun_zombies", StunAllZombies, ": Stun all zombies."},
    {"super_resistance", GrantResistance, ": Super resistance"},
};

}  // namespace

void NetworkPlayerCtrl::CmdUseAdItemRequest(const std::string& adItemType) {
    const AdItemQuota::Grant grant = adItems.Take(adItemType);
    if (grant.granted) UseAdItem(adItemType);
    // A refusal is answered too: a third request for one type, with one use left in the round,
    // grants nothing and reports 0. When the round's uses are spent, the answer names "all"
    // instead of the type.
    if (grant.left) return ToOne<&Hub::TargetAdItemCallback>(Owner(), adItemType, *grant.left);
    ToOne<&Hub::TargetAdItemCallback>(Owner(), "all", 0);
}

void NetworkPlayerCtrl::UseAdItem(const std::string& adItemType) {
    const auto* item = std::ranges::find(kAdItems, adItemType, &AdItem::type);
    // A type outside the table has no effect and no announcement, though its use has been taken by
    // then.
    if (item == std::end(kAdItems)) return;
    DataTemp& match = *DataTemp::dataTemp;
    item->apply(match);
    ToAll<&Hub::RpcServerSyncConsoleMessage>(match.GetPlayerName(NetId()) + item->announcement, kCyan);
}

void NetworkPlayerCtrl::TargetAdItemCallback(const std::string& adItemType, std::int16_t itemStateCode) {
    HubNews::adItemAnswered.Raise(adItemType, itemStateCode);
}

// `DataTemp::ResetPlayerStats` reaches this for each hub when a round starts.
void NetworkPlayerCtrl::ResetAdItemTypes() { adItems.Refill(); }

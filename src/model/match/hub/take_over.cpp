/*
 * Lets a player without a soldier take the place of an AI soldier, or take control of a zombie.
 * For a soldier, the host reserves one and offers its place; the player's answer then spawns a new
 * soldier, and the reserved one is killed. `replacingController` and `replacingPlayer` in
 * `DataTemp` hold the one reservation that the whole match shares, and it lapses if no answer
 * comes. A zombie needs no such exchange: control passes at once, and later commands go to the
 * zombies that carry the player's id.
 */
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "match/bad_words_filter.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "match/hub/plausible.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

using Hub = NetworkPlayerCtrl;

namespace {

/// A player who asks while alive waits this long.
constexpr auto kControlRequestCoolDown = 8s;

// A requested skin outside this range is moved to its nearer end: 0 becomes 1 and 9 becomes 6. A
// hero's character is not limited by it.
constexpr std::uint8_t kFirstPlayerSkin = 1;
constexpr std::uint8_t kLastPlayerSkin = 6;

bool WaveRuns() { return WaveManager::waveManagerScript->waveStarted; }

// Returns a list of its own, so a command that changes the pool or a zombie's owner does not
// disturb the caller's loop. It is empty for a player without a zombie, which makes the commands
// below do nothing.
std::vector<Ref<EnemyState>> ZombiesOf(std::uint32_t player) {
    std::vector<Ref<EnemyState>> controlled;
    for (const auto& zombie : DataTemp::dataTemp->zombiePool) {
        if (zombie->controlledByPlayer && zombie->controllerId == player) controlled.push_back(zombie);
    }
    return controlled;
}

}  // namespace

// Being in the pool under this player's id is what counts; health is not looked at.
bool NetworkPlayerCtrl::HasLiveSoldier() const {
    return std::ranges::any_of(DataTemp::dataTemp->soldierPool, [this](const auto& soldier) {
        return !soldier->aiControlled && soldier->unitNetID == NetId();
    });
}

bool NetworkPlayerCtrl::ControlsZombie() const { return !ZombiesOf(NetId()).empty(); }

// An AI soldier is reserved, its place is offered to the player, and the player's answer spawns the new soldier there.

void NetworkPlayerCtrl::CmdPlayerReplaceAIRequest(std::uint32_t networkID) {
    DataTemp& match = *DataTemp::dataTemp;
    const bool placesUnitsInstead = RulesMenu::singleton->freeSpawnUnit && IsLocalPlayer();
    // The id must be the sender's own. While any player holds a reservation all other requests are
    // turned down, because there is room for only one.
    if (networkID != NetId() || !WaveRuns() || match.BlackListCheck(networkID) || replaceRequestCD ||
        match.replacingController || placesUnitsInstead) {
        return;
    }
    // Asking while alive starts the wait afresh: requests at 0 and 5 seconds block the player
    // until 13. Requests made after death do not lengthen it.
    if (HasLiveSoldier()) {
        controlRequestCD = true;
        Cancel<&Hub::ResetControlRequestCD>();
        After<&Hub::ResetControlRequestCD>(kControlRequestCoolDown);
    }
    // This also turns away the living player whose flag was set just above.
    if (controlRequestCD || ControlsZombie()) return;

    const auto free = std::ranges::find_if(
        match.soldierPool, [](const auto& soldier) { return soldier->aiControlled && !soldier->IsInvincible(); });
    // With no AI soldier to spare, nothing is reserved and no cool-down starts, so the player may
    // ask again at once.
    if (free == match.soldierPool.end()) return;
    const PlayerState& soldier = **free;
    ToAll<&Hub::RpcServerReplaceAICallback>(networkID, soldier.Position(), soldier.resistance, soldier.specificity,
                                            soldier.selectGunTemp, soldier.secondaryTemp);
    // The soldier stays in play under AI control until the player answers. Both fields belong
    // together, as `HoldsReservation` needs the soldier and the matching player.
    match.replacingController = *free;
    match.replacingPlayer = networkID;
    replaceRequestCD = true;
    After<&Hub::ResetReplaceRequestCD>(kReplaceRequestCoolDown);
}

void NetworkPlayerCtrl::RpcServerReplaceAICallback(std::uint32_t networkID, Vector3 startPos, float resistance,
                                                   std::uint8_t specificity, const std::string& primaryW,
                                                   const std::string& secondaryW) {
    // The offer goes to every peer, and only the player it names acts on it.
    if (!IsOwnId(networkID)) return;
    HubNews::aiSoldierTaken.Raise(startPos, resistance, specificity, primaryW, secondaryW);
}

// The host calls this once a second. The first check of a newly reserved soldier only notes it and
// the fifth after that frees it, so an unanswered offer lasts between five and six seconds.
void NetworkPlayerCtrl::ReplaceError() { reservationWatch.Check(DataTemp::dataTemp->replacingController, WaveRuns()); }

void NetworkPlayerCtrl::CmdStartTpsPlayer(const std::string& selectedGun, const std::string& secondaryGun,
                                          Vector3 spawnPos, const std::string& playerName, float resistance,
                                          std::uint8_t specificity, int perkFactor, int heroItemIndex) {
    const bool alive = unitSyncScript && !unitSyncScript->IsUnitDead();
    // A match that is exactly full still passes, because the reserved soldier dies in exchange:
    // with a maximum of 20, 20 living units are allowed and 21 are not. An answer that comes after
    // the reservation has lapsed is ignored.
    if (DataTemp::dataTemp->LivingUnits() > RulesMenu::singleton->maxUnitsAmount || alive || !HoldsReservation() ||
        !IsPlausible(spawnPos)) {
        return;
    }
    // Sandbox allows any resistance, but it also multiplies the reserves, which must not overflow.
    const SoldierLoadout chosen{.primary = PlayerState::KnownWeapon(selectedGun),
                                .secondary = PlayerState::KnownWeapon(secondaryGun),
                                .resistance = Clamp01(resistance),
                                .specificity = std::clamp(specificity, kFirstPlayerSkin, kLastPlayerSkin),
                                .perkFactor = perkFactor};
    // For a hero only the index and the name are taken from the player; weapons, resistance and
    // perk factor come from the host's own data.
    unitSyncScript = SpawnSoldier(isHero ? HeroLoadout(heroItemIndex) : chosen, spawnPos,
                                  BadWordsFilter::singleton().WordsCheck(playerName));
    // Otherwise `OnFrame` would pull the new soldier to the place last reported for the previous
    // one.
    pose.unitPos = spawnPos;
    ConsumeReservation();
    // This gets the values as the player sent them, not the corrected ones in `chosen`.
    WeightHackCheck(selectedGun, secondaryGun, resistance, perkFactor);
}

SoldierLoadout NetworkPlayerCtrl::HeroLoadout(int heroItemIndex) {
    const std::vector<HeroItem>& heroes = DataTemp::dataTemp->heroItems;
    // An index outside the list picks the nearest hero: with four heroes, 9 gives the last and -2
    // the first.
    const HeroItem& hero = heroes.at(std::clamp(heroItemIndex, 0, static_cast<int>(heroes.size()) - 1));
    // Wide, because a client has both factors from the host.
    const auto growth = std::int64_t{WaveManager::waveManagerScript->wavesCurrent} * RulesMenu::singleton->weightGrow;
    // The lower bound matters before the first wave: a count of 0 gives a growth of 0, which is
    // raised to 1, so a hero has at least one step of resistance.
    const auto perkFactor = static_cast<int>(std::clamp<std::int64_t>(growth, 1, PlayerState::kHighestPerk));
    return {.primary = hero.primaryWeapon,
            .secondary = hero.secondaryWeapon,
            .resistance = static_cast<float>(perkFactor) * kResistanceStep,
            .specificity = hero.character,
            .perkFactor = perkFactor,
            .heroItem = hero};
}

UnitSync& NetworkPlayerCtrl::SpawnSoldier(const SoldierLoadout& loadout, Vector3 spawnPos,
                                          const std::string& playerName) {
    UnitSync& unit = *net::Spawn(unitSync).Get<UnitSync>();
    unit.selectedGun = loadout.primary;
    unit.secondaryGun = loadout.secondary;
    unit.startPos = spawnPos;
    // The start place and the owner's id are set on the host's unit and also sent, so that the
    // peers' copies have them too.
    unit.ToAll<&UnitSync::RpcSetStartPos>(spawnPos);
    unit.isPlayerObj = true;
    unit.unitNetID = NetId();
    unit.ToAll<&UnitSync::RpcSetNetID>(NetId());
    unit.playerName = playerName;
    unit.heroItem = loadout.heroItem;
    unit.SendSpawnData(loadout.resistance);
    unit.SendSpecificityInfo(loadout.specificity);
    unit.ToAll<&UnitSync::RpcSetPerkFactor>(loadout.perkFactor);

    DataTemp::dataTemp->SetAlive(NetId(), true);
    // A new soldier starts without the cool-downs of the one before. The timer is cancelled as
    // well, or it would go on running into this life.
    grenadeCdTime = 0;
    Cancel<&Hub::StartGrenadeCD>();
    ResetMvpObstacleCD();
    return unit;
}

bool NetworkPlayerCtrl::HoldsReservation() const {
    // The soldier must be checked too, because a lapsed reservation clears only that and leaves
    // the old player id behind.
    return DataTemp::dataTemp->replacingController && DataTemp::dataTemp->replacingPlayer == NetId();
}

bool NetworkPlayerCtrl::ConsumeReservation() {
    if (!HoldsReservation()) return false;
    // The reservation is cleared before the soldier is damaged, so nothing that its death sets off
    // still finds it reserved.
    const Ref<PlayerState> replaced = std::exchange(DataTemp::dataTemp->replacingController, nullptr);
    // It may have died meanwhile. A body in its pool takes no damage; one that has gone to a player is spared here.
    if (replaced->aiControlled) {
        replaced->Damaged(kForcedKill);
        // Moves the body away from the place that was offered to the new soldier.
        replaced->Object().SetPosition(kZero);
    }
    return true;
}

// Zombies

void NetworkPlayerCtrl::CmdPlayerReplaceZombieRequest(std::uint32_t networkID) {
    const DataTemp& match = *DataTemp::dataTemp;
    // A player has either a soldier or one zombie, never both by way of this request.
    if (networkID != NetId() || !RulesMenu::singleton->infection || !WaveRuns() || match.BlackListCheck(networkID) ||
        HasLiveSoldier() || ControlsZombie()) {
        return;
    }
    const auto free =
        std::ranges::find_if(match.zombiePool, [](const auto& zombie) { return !zombie->controlledByPlayer; });
    if (free == match.zombiePool.end()) return;
    EnemyState& zombie = **free;
    // The host's zombie changes hands first, which also keeps the search above from giving it to a
    // second player; then the peers are told.
    zombie.EnablePlayerControl(networkID, Object());
    zombie.unitSyncScript->ToAll<&UnitSync::RpcStartPlayerControl>(networkID);
}

void NetworkPlayerCtrl::CmdPlayerSetZombieTargetPos(Vector3 targetPos) {
    if (!IsPlausible(targetPos)) return;
    for (const auto& zombie : ZombiesOf(NetId())) zombie->PlayerSetTargetPos(targetPos);
}

void NetworkPlayerCtrl::CmdPlayerSetZombieAttack() {
    for (const auto& zombie : ZombiesOf(NetId())) zombie->PlayerAttackCommand();
}

void NetworkPlayerCtrl::CmdPlayerSetZombieSpit(Vector3 targetPos) {
    if (!IsPlausible(targetPos)) return;
    for (const auto& zombie : ZombiesOf(NetId())) zombie->PlayerSpit(targetPos);
}

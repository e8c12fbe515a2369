/*
 * Runs a spawn point, from its timed requests to the squads it orders. `InitalizeSpawn` starts a
 * timer for each side that may spawn here; a timer's turn passes the checks of `MayRequest` and
 * `IsBlocked` before it asks the AI director. The director answers through `ZbReciveSpawnMsg` or
 * `HuReciveSpawnMsg`, which draw unit types from the live rules and hand the orders to the host's
 * network player. Apart from that, the host publishes the pose of the point and its boss model
 * through synced values, and clients follow them.
 */
#include "director/spawner.h"

#include "combat/roll.h"
#include "combat/weapons_manager.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/rules/rules_menu.h"
#include "director/squads/ai_group.h"
#include "director/wave_manager.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "net/easing.h"

namespace {

constexpr float kBlockingRange = 10;
constexpr float kSeenAtHeight = 2.5f;
constexpr float kMarkerDegreesASecond = 90;
constexpr net::Easing kFollow{.jumpBeyond = 10, .rate = 10};
// Changes up to these limits, in position and in degrees, are not published.
constexpr float kReportedMove = 0.1f, kReportedTurn = 1;
constexpr float kBossTurnRate = 15;
constexpr Seconds kStartDelay = 0.1s, kKindCheckPeriod = 1s;

/// Each request has a period of its own, so that the spawn points take turns.
Seconds RequestPeriod() {
    constexpr Seconds kShortest = 0.5s, kLongest = 1s;
    return Seconds(Random::Range(kShortest.count(), kLongest.count()));
}

/// The first type that has units left and wins its roll, at the cost of one of them; else the last type, for free.
int ChooseSpawnType(std::span<int> amounts, std::span<const int> chances) {
    // The types are tried in order, so a later one gets its roll only if the earlier ones are
    // spent or lose theirs. With units left and chances of 50 and 50, the first type comes up in
    // half of the calls and the second in a quarter.
    for (int type = 0; type < std::ssize(amounts); ++type) {
        if (amounts[type] > 0 && Roll(chances[type])) {
            --amounts[type];
            return type;
        }
    }
    // Taken even when this type has no units left, so a granted unit is still created and the
    // amounts never fall below zero.
    return static_cast<int>(amounts.size()) - 1;
}

ZombieSquadOrder NextZombie(Vector3 position) {
    // These are the live rules, not the window's `edited` copy, so the amounts that run down here
    // are restored when the edited rules are applied again.
    Rules& rules = *RulesMenu::singleton;
    const int type = ChooseSpawnType(rules.zbAmount, rules.zbSpawnProb);
    return {.targetPos = position,
            .zombieHP = rules.zbHp[type],
            .zombieDamage = rules.zbDamage[type],
            .zombieSpeed = rules.zbSpeed[type],
            .specificity = rules.zbSpecificity[type],
            .reward = rules.zbReward[type],
            .strength = rules.zbStrength[type],
            .aggression = rules.zbAggression[type],
            .playerNetId = NetworkPlayerCtrl::networkCtrl->NetId()};
}

SoldierSquadOrder NextSoldier(Vector3 position) {
    Rules& rules = *RulesMenu::singleton;
    const auto& weapons = WeaponsManager::weaponsManagerScript->weapons;
    const int type = ChooseSpawnType(rules.huAmount, rules.huSpawnProb);
    // One slot for each registered weapon, with a 1 at the chosen one: weapon 2 of 5 gives 0, 0,
    // 1, 0, 0. An index outside the registry makes `at` throw.
    std::vector<int> buildings(weapons.size());
    buildings.at(rules.huWeapon[type]) = 1;
    return {.targetPos = position,
            .buildings = buildings,
            .resistance = rules.huResistance[type],
            .specificity = rules.huSpecificity[type],
            .secondaryTemp = weapons.at(rules.huWeaponSec[type])->name,
            .behaviour = rules.huAiBehaviour[type]};
}

}  // namespace

Spawner& Spawner::Place(const Template& recipe, Vector3 position, int spawnType) {
    Spawner& point = *net::Spawn(recipe, position).Get<Spawner>();
    point.InitalizeSpawn(false, spawnType);
    point.isActive = true;
    return point;
}

// `forceSpawn` is copied from the placement settings at this moment; changing them later does not
// affect this point. A system point ignores both that setting and the given `spawnType`.
void Spawner::InitalizeSpawn(bool isSystemSpawner, int spawnType) {
    const DataTemp& placed = *DataTemp::dataTemp;
    systemSpawner = isSystemSpawner;
    spawnerPos = Position();
    forceSpawn = placed.forceSpawn && !isSystemSpawner;
    if (isSystemSpawner) {
        spawnType = kBothSides;
        // With several system points, the one initialized last stays registered.
        DataTemp::dataTemp->spawnerSingleton = this;
    } else if (spawnType == kFromSpawnMenu) {
        spawnType = placed.spawnType;
    }
    // `kBothSides` passes this test and the next one, which gives two independent timers with a
    // random period each.
    if (spawnType == kBothSides || spawnType == kZombiesOnly)
        Every<&Spawner::ZbSendSpawnRequest>(kStartDelay, RequestPeriod());
    if (spawnType == kBothSides || spawnType == kSoldiersOnly)
        Every<&Spawner::HuSendSpawnRequest>(kStartDelay, RequestPeriod());
}

void Spawner::OnStart() { Every<&Spawner::CheckSystemSpawner>(kStartDelay, kKindCheckPeriod); }

// Repeated each second because `systemSpawner` is a synced value that may turn true after the
// start. Once it does, the marker is hidden and the check ends; a placed point goes on checking.
void Spawner::CheckSystemSpawner() {
    if (!systemSpawner) return;
    obj->SetActive(false);
    Cancel<&Spawner::CheckSystemSpawner>();
}

void Spawner::OnFrame() {
    if (systemSpawner) return;
    if (IsServer()) {
        PublishPose();
    } else {
        FollowHost();
    }
    // Scaled by the frame time, so a full turn takes four seconds at any frame rate.
    if (rotateObj && rotateObj->IsActive()) rotateObj->Rotate(kUp * (kMarkerDegreesASecond * Clock::Delta()));
}

void Spawner::PublishPose() {
    // Measured from the last published position, so slow drift adds up: at 0.04 a frame, the third
    // frame reaches 0.12 and is published.
    if (Distance(Position(), *spawnerPos) > kReportedMove) spawnerPos = Position();
    if (!bossObj || !bossObj->IsActive()) return;
    if (Angle(bossObj->Rotation(), *bossRot) > kReportedTurn) bossRot = bossObj->Rotation();
    if (const auto animator = bossObj->Get<Animator>()) {
        bossMoving = animator->GetBool("Moving");
        bossSpeed = animator->GetFloat("Speed");
    }
}

void Spawner::FollowHost() {
    Object().SetPosition(kFollow(Position(), spawnerPos));
    if (!bossObj || !bossObj->IsActive()) return;
    // Covers a share of the remaining turn each frame, a quarter of it at 60 frames a second.
    bossObj->SetRotation(Lerp(bossObj->Rotation(), *bossRot, kBossTurnRate * Clock::Delta()));
    if (const auto animator = bossObj->Get<Animator>()) {
        animator->SetBool("Moving", bossMoving);
        animator->SetFloat("Speed", bossSpeed);
    }
}

void Spawner::ShowBoss() {
    if (IsServer()) ToAll<&Spawner::RpcActiveBossModel>();
}

// Activating the boss model is also what lets `PublishPose` and `FollowHost` go on to its rotation
// and animation.
void Spawner::RpcActiveBossModel() {
    obj->SetActive(false);
    if (bossObj) bossObj->SetActive(true);
}

bool Spawner::MayRequest() const {
    const DataTemp& registry = *DataTemp::dataTemp;
    // Each kind of point is shut out by the setting that names the other kind; `kAllSpawnPoints`
    // shuts out neither.
    const int excludedBy = systemSpawner ? Rules::kPlacedSpawnPointsOnly : Rules::kSystemSpawnPointsOnly;
    return WaveManager::waveManagerScript->waveStarted && !registry.freezing && registry.allReady &&
           RulesMenu::singleton->spawnLoc != excludedBy && NetworkPlayerCtrl::networkCtrl && IsServer() &&
           !DataTemp::MatchHasEnded();
}

bool Spawner::IsBlocked(LayerMask enemies) const {
    if (forceSpawn) return false;
    if (!Physics::OverlapSphere(Position(), kBlockingRange, enemies).empty()) return true;

    const DataTemp& registry = *DataTemp::dataTemp;
    for (std::size_t player = 0; player < registry.cameras.playerPos.size(); ++player) {
        // A player is skipped only if the record at the same index carries the same id and says
        // dead. With a missing or mismatched record the player counts as watching.
        const bool knownDead = player < registry.playerStats.size() &&
                               registry.playerStats[player].networkID == registry.cameras.playerID[player] &&
                               !registry.playerStats[player].isAlive;
        if (knownDead) continue;
        // One clear line from above the point to a player's camera is enough to block it.
        if (!Physics::IsLineBlocked(Position() + kUp * kSeenAtHeight, registry.cameras.playerPos[player],
                                    MaskOf(Layer::kSightBlocker))) {
            return true;
        }
    }
    return false;
}

void Spawner::ZbSendSpawnRequest() {
    if (isActive && MayRequest() && !IsBlocked(MaskOf(Layer::kHuman))) AISystem::Director().ZombieSpawnRequest(*this);
}

void Spawner::HuSendSpawnRequest() {
    if (!MayRequest()) return;
    // `firstSpawner` skips the activity and blocking checks, but `MayRequest` still applies.
    if (firstSpawner || (isActive && !IsBlocked(MaskOf(Layer::kZombie)))) AISystem::Director().HumanSpawnRequest(*this);
}

void Spawner::ZbReciveSpawnMsg(int spawnAmount) {
    // The type is drawn anew for each unit, so one batch can mix types. An amount of zero creates
    // nothing.
    for (int i = 0; i < spawnAmount; ++i) NetworkPlayerCtrl::networkCtrl->AICreatZbGroup(NextZombie(Position()));
}

void Spawner::HuReciveSpawnMsg(int spawnAmount) {
    for (int i = 0; i < spawnAmount; ++i) NetworkPlayerCtrl::networkCtrl->AICreatGroup(NextSoldier(Position()));
}

void Spawner::SpawnInfectedHuman(Vector3 pos, Quaternion rot, std::uint32_t playerNetId, bool aiControlled) {
    // It rises even when the round's zombies are spent; creating it takes this one off again.
    ++AISystem::Director().zbTotalAmount;
    // The drawn order names the host's own player and the type's usual aggression, so both are
    // replaced afterwards. `AIGroup::CreateZombie` hands over control only on `kPlayerControlled`.
    ZombieSquadOrder order = NextZombie(pos);
    order.startRotation = rot;
    order.playerNetId = playerNetId;
    if (!aiControlled) order.aggression = AIGroup::kPlayerControlled;
    NetworkPlayerCtrl::networkCtrl->AICreatZbGroup(order);
}

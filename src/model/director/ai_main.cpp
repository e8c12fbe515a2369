/*
 * Hands out spawning in small batches. Spawn points ask for zombies or soldiers, and each request
 * is held against the round's total, the current burst, the room on the map and the side's living
 * units. `ResetRound` loads these numbers from the rules, while the values in `CountDown` decide
 * when a burst may begin or be refilled. Timers started by `Inital` pick the zombies' common
 * target, scatter the soldiers' deploy positions and, in CheckPoint mode, advance along the system
 * spawn points as soldiers come near.
 */
#include "director/ai_main.h"

#include "director/ai_system.h"
#include "director/checkpoint/check_point_manager.h"
#include "director/count_down.h"
#include "director/rules/rules_menu.h"
#include "director/spawner.h"
#include "director/wave_manager.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "match/data_temp.h"
#include "units/player_state.h"

namespace {

/// A system spawn point with a shorter way than this to a soldier takes over in CheckPoint mode.
constexpr float kCheckpointPathDistance = 150;
constexpr int kMostZombiesForAllOutAttack = 3;
constexpr auto kStartDelay = 0.1s;
constexpr auto kWatchPeriod = 1s, kNewTargetPeriod = 15s, kRedeployPeriod = 60s;

int LivingSoldiers() { return static_cast<int>(DataTemp::dataTemp->soldierPool.size()); }

int LivingZombies() { return static_cast<int>(DataTemp::dataTemp->zombiePool.size()); }

/// The least of the limits; but where that is large, a random size that is no larger.
int BatchSize(std::initializer_list<int> limits) {
    constexpr int kSmallestDrawn = 3, kLargest = 5;
    const int least = std::min(limits);
    // The upper bound is exclusive. Limits of 40, 12 and 9 give a random 3 to 5, limits of 40, 12
    // and 2 give 2. The result can be 0 or negative when a limit is used up, so callers must test
    // it.
    return least >= kLargest ? Random::Range(kSmallestDrawn, kLargest + 1) : least;
}

Seconds SpawnCoolDown() {
    constexpr Seconds kShortest = 0.2s, kLongest = 0.6s;
    return Seconds(Random::Range(kShortest.count(), kLongest.count()));
}

/// Larger bursts of soldiers spread over more of the map.
std::size_t DeployPointsFor(int soldiersInABurst) {
    constexpr int kLeastForThree = 10, kLeastForFour = 15;
    // 9 soldiers get 2 points, 10 get 3 and 15 get 4.
    return soldiersInABurst < kLeastForThree ? 2 : soldiersInABurst < kLeastForFour ? 3 : 4;
}

}  // namespace

void AIMain::Inital() {
    After<&AIMain::CreatSpawner>(kStartDelay);
    Every<&AIMain::CheckPointSpawnerControl>(kWatchPeriod, kWatchPeriod);
    Every<&AIMain::PlayerBugPositionCheck>(kWatchPeriod, kWatchPeriod);
    // The first argument is the delay before the first run, the second the period: positions are
    // drawn after 0.1 s and then once a minute.
    Every<&AIMain::HumanDeployPosSwitch>(kStartDelay, kRedeployPeriod);
    Every<&AIMain::ZombieMove>(kStartDelay, kWatchPeriod);
    Every<&AIMain::ZombieTargetSelect>(kStartDelay, kNewTargetPeriod);
}

void AIMain::CreatSpawner() {
    for (const auto& wayPoint : AISystem::WayPoints().wayPointTrans) {
        const auto point = net::Spawn(spawner, wayPoint->Position()).Get<Spawner>();
        point->InitalizeSpawn(true, Spawner::kFromSpawnMenu);
        // Must be read before the `push_back`, so that it holds for the first point alone.
        point->firstSpawner = spawnerList.empty();
        spawnerList.push_back(point);
    }
}

void AIMain::ResetRound() {
    const Rules& rules = *RulesMenu::singleton;
    maxUnitsAmount = rules.maxUnitsAmount;
    zbTotalAmount = rules.zbTotalAmount;
    zbAmountPerWave = rules.zbAmountPerWave;
    huTotalAmount = rules.huTotalAmount;
    huAmountPerWave = rules.huAmountPerWave;
    huDeployPos.resize(DeployPointsFor(huAmountPerWave));
    // Points added by the resize have no place on the map yet, so all are drawn now instead of at
    // the next run of the timer.
    HumanDeployPosSwitch();
}

void AIMain::ZombieSpawnRequest(Spawner& asker) {
    if (!WaveManager::waveManagerScript->waveStarted || CountDown::zbStartTime > 0 || zbSpawnCD) return;
    const Rules& rules = *RulesMenu::singleton;
    // The wipe-out is noticed when a spawn point asks, and counts zombies still to come as well as
    // living ones. The code below then grants nothing, because the total is no longer above 0.
    if (LivingZombies() + zbTotalAmount <= 0 && rules.Has(Rules::VictoryT::ZbWipedOut)) {
        WaveManager::SendWaveComplete(WaveManager::kVictory);
    }

    const int room = maxUnitsAmount - DataTemp::dataTemp->LivingUnits();
    // A full map ends the burst: what was left of it is dropped, and the next one waits for the
    // countdown.
    if (room <= 0) zbAmountPerWave = 0;
    if (isCheckPointMode) zbAmountPerWave = std::min(zbAmountPerWave, std::max(checkpointRemainZbAmount, 0));

    // The last limit makes a burst only top up the living. With a burst size of 20, 17 zombies
    // alive and the other limits higher, 3 are granted.
    const int batch = BatchSize({zbTotalAmount, zbAmountPerWave, room, rules.zbAmountPerWave - LivingZombies()});
    if (batch > 0) {
        asker.ZbReciveSpawnMsg(batch);  // Creating the squads lowers the total.
        if (isCheckPointMode) checkpointRemainZbAmount -= batch;
        zbAmountPerWave -= batch;
        // The pause holds for all spawn points, not just the asker, which spreads a burst over 0.2
        // to 0.6 s steps and gives other points a turn.
        zbSpawnCD = true;
        After<&AIMain::ZombieSpawnCD>(SpawnCoolDown());
    }
    // Burst and countdown are renewed together. Until the countdown reaches 0, a used-up burst
    // stays at 0 and requests are granted nothing.
    if (zbAmountPerWave <= 0 && CountDown::zbSpawnTime == 0) {
        zbAmountPerWave = rules.zbAmountPerWave;
        CountDown::zbSpawnTime = rules.zbSpawnRate;
    }
}

void AIMain::HumanSpawnRequest(Spawner& asker) {
    if (!WaveManager::waveManagerScript->waveStarted || CountDown::huStartTime > 0 || huSpawnCD) return;
    const Rules& rules = *RulesMenu::singleton;
    if (LivingSoldiers() + huTotalAmount <= 0 && rules.Has(Rules::DefeatT::HuWipedOut)) {
        WaveManager::SendWaveComplete(WaveManager::kDefeat);
    }

    const int room = maxUnitsAmount - DataTemp::dataTemp->LivingUnits();
    if (room <= 0) huAmountPerWave = 0;

    const int batch = BatchSize({huTotalAmount, huAmountPerWave, room, rules.huAmountPerWave - LivingSoldiers()});
    if (batch > 0) {
        asker.HuReciveSpawnMsg(batch);
        // Lowered here for the whole batch, whereas the zombies' total falls as their squads are
        // created.
        huTotalAmount -= batch;
        huAmountPerWave -= batch;
        huSpawnCD = true;
        After<&AIMain::HumanSpawnCD>(SpawnCoolDown());
    }
    if (huAmountPerWave <= 0 && CountDown::huSpawnTime == 0) {
        huAmountPerWave = rules.huAmountPerWave;
        CountDown::huSpawnTime = rules.huSpawnRate;
    }
}

void AIMain::ZombieMove() {
    zbAttack = LivingZombies() >= 1 && LivingZombies() <= kMostZombiesForAllOutAttack;
    const bool inPlay = zbAttackTarget && zbAttackTarget->Object().IsActive();
    haveTarget = inPlay && zbAttackTarget->hp > 0;
    // A target that has died but is still in the scene is replaced at once instead of after up to
    // 15 s. `haveTarget` stays false until the next run, a second later.
    if (inPlay && !haveTarget) ZombieTargetSelect();
    if (zbAttackTarget) zbAttackPos = zbAttackTarget->Position();
}

void AIMain::ZombieTargetSelect() {
    // Without living soldiers the old target is kept.
    if (LivingSoldiers() > 0) zbAttackTarget = DataTemp::dataTemp->soldierPool[Random::Range(0, LivingSoldiers())];
}

void AIMain::HumanDeployPosSwitch() {
    for (Vector3& point : huDeployPos) point = AISystem::WayPoints().RandomPosition();
}

void AIMain::ResetSystemSpawner(bool checkPointMode) {
    isCheckPointMode = checkPointMode;
    // Starts at 1 because `SpawnerCheckPath` switches off the point before the one it reaches, and
    // index 0 has none before it.
    spawnerListIndex = 1;
    for (const auto& point : spawnerList) point->isActive = !checkPointMode;
    if (checkPointMode) ResetCheckPointZbAmount();
}

void AIMain::SetCheckPointNextZbAmount() {
    // The supply grows with each call: from 0 left and 20 next, the first call makes it 20 and 40,
    // the second 60 and 60 if none have spawned in between.
    checkpointRemainZbAmount += checkpointNextZbAmount;
    checkpointNextZbAmount += kCheckPointZombieStep;
}

void AIMain::ResetCheckPointZbAmount() {
    checkpointRemainZbAmount = 0;
    checkpointNextZbAmount = kCheckPointZombieStep;
}

void AIMain::CheckPointSpawnerControl() {
    if (!isCheckPointMode || spawnerListIndex >= spawnerList.size()) return;
    if (spawnerList[spawnerListIndex]->isActive) {
        // The index moves on only once the point is seen active, so points are reached strictly in
        // list order.
        ++spawnerListIndex;
    } else {
        Run<&AIMain::SpawnerCheckPath>(spawnerListIndex);
    }
}

// One soldier a frame, to spread the path queries.
Routine AIMain::SpawnerCheckPath(std::size_t spawnerIndex) {
    const Vector3 place = spawnerList[spawnerIndex]->Position();
    // The count is read again on each pass, since the pool can shrink between frames and the index
    // must stay within it.
    for (int soldier = 0; soldier < LivingSoldiers(); ++soldier) {
        const auto path = NavMesh::FindPath(place, DataTemp::dataTemp->soldierPool[soldier]->Position());
        if (path && path->Length() > 0 && path->Length() < kCheckpointPathDistance) {
            spawnerList[spawnerIndex]->isActive = true;
            // Only the furthest point reached stays active; the zombies' own spawn point moves to
            // it.
            spawnerList[spawnerIndex - 1]->isActive = false;
            CheckPointManager::singleton->MoveZombieSpawner(place);
            co_return;
        }
        co_await NextFrame();
    }
}

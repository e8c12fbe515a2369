/*
 * Tests one soldier per call by the path from the Evacuation's start point to where they stand. A
 * pass moves the index on, while failures add up until they cost health; a soldier found behind a
 * wall is killed without any count.
 */
#include "director/position_check.h"

#include "director/evacuation/evacuation_manager.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "units/player_state.h"

namespace {

constexpr float kMeshReach = 1.3f;
constexpr float kAllowedLag = 10;
constexpr int kFailuresBeforePenalty = 4;
constexpr float kAboveHead = 2.3f;

/// Whether a wall or floor lies between the soldier and the air above the nearest point that zombies can reach.
bool IsWalledOff(Vector3 soldier, Vector3 reachable) {
    return Physics::IsLineBlocked({reachable.x, soldier.y + kAboveHead, reachable.z}, soldier + kUp, Layer::kWorld);
}

}  // namespace

void PositionCheck::CheckNext() {
    const DataBase& store = *DataBase::dataBaseScript;
    const auto& soldiers = DataTemp::dataTemp->soldierPool;
    if (store.allowChangeRules || soldiers.empty() || DataTemp::dataTemp->mvpPlacedObstacle) return;
    // Past the last soldier, or after the pool has shrunk, everything starts over, so the damage
    // also returns to 1.
    if (soldierPoolIndex >= soldiers.size()) *this = {};

    PlayerState& soldier = *soldiers[soldierPoolIndex];
    const EvacuationManager& evacuation = *EvacuationManager::singleton;
    const auto path = NavMesh::FindPath(evacuation.startPoint->Position(), soldier.Position());
    if (!path) return Fail(soldier, "Player Bug Position Detected!");

    if (store.antiCheat && !soldier.aiControlled && IsWalledOff(soldier.Position(), path->corners.back())) {
        soldier.Damaged(kForcedKill);
        Log::Info("Player Hack Position Detected!");
    } else if (evacuation.isEvacuationMode && store.gameDifficulty != 0 && path->corners.size() >= 2 &&
               evacuation.spawnerTotalDistance - path->Length() > kAllowedLag) {
        // With the spawn point 150 along the route, a soldier whose path is 135 long lags by 15
        // and fails; one at 142 passes.
        Fail(soldier, "Player Behind the spawner!");
    } else if (Distance(path->corners.back(), soldier.Position()) > kMeshReach) {
        // The path ends on the mesh, so a larger gap means the soldier stands off it.
        Fail(soldier, "Player Bug Position Detected!");
    } else {
        ++soldierPoolIndex;
        bugCheckThreshold = 0;
    }
}

void PositionCheck::Fail(PlayerState& soldier, const char* finding) {
    if (++bugCheckThreshold < kFailuresBeforePenalty) return;
    Log::Info("{}", finding);
    // The fourth failure in a row costs 1, the fifth 2, the sixth 3. A pass clears the count of
    // failures but not this amount.
    const auto damage = static_cast<float>(bugCheckDamage++);
    // Damage that would use up the remaining health is replaced by the forced kill.
    soldier.Damaged(soldier.hp > damage ? damage : kForcedKill);
}

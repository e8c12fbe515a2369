#include "director/squads/escort.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "match/layers.h"
#include "units/player_state.h"

namespace {

constexpr float kLeaderMovedOn = 5;
constexpr int kSpread = 10;
constexpr float kRetreat = 10;
constexpr float kWallClearance = 0.1f;
constexpr float kLongestDrop = 1000;

Vector3 GroundBelow(Vector3 point) {
    const auto hit = Physics::Raycast(point, kDown, kLongestDrop, Layer::kWorld);
    return hit ? hit->point : point;
}

}  // namespace

Vector3 Escort::FollowStateMove(PlayerState& soldier, Vector3 leader) {
    soldier.groupAIEnabled = false;
    if (soldier.closelyContact || Distance(leader, targetPosTemp) > kLeaderMovedOn) {
        const Vector3 threat = soldier.closelyContact ? Normalized(soldier.closelyContactDir) * kRetreat : kZero;
        const Vector3 scatter{Random::Range(-kSpread, kSpread), 0, Random::Range(-kSpread, kSpread)};
        randomTargetPos = leader + scatter - Flat(threat);
    }
    targetPosTemp = leader;

    if (const auto wall = Physics::Linecast(leader, randomTargetPos, Layer::kWorld)) {
        randomTargetPos = wall->point + wall->normal * kWallClearance;
    }
    randomTargetPos = GroundBelow(randomTargetPos);
    return NavMesh::Raycast(GroundBelow(leader), randomTargetPos).value_or(randomTargetPos);
}

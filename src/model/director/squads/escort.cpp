#include "director/squads/escort.h"

#include "engine/math/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "match/data_temp.h"
#include "match/layers.h"
#include "units/player_state.h"

namespace {

constexpr float kLeaderMovedOn = 5;
constexpr int kSpread = 10;
constexpr float kRetreat = 10;
constexpr float kWallClearance = 0.1f;
constexpr float kLongestDrop = 1000;

/// A player this near, in metres, who moves at least this fast towards the soldier, is walking at it.
constexpr float kNoticed = 4, kWalking = 1;
/// Metres either side of his heading that the player needs.
constexpr float kHisWay = 1;
/// A step aside, past the soldier's stopping distance, and the least room that makes one worth taking.
constexpr float kAside = 2 * PlayerState::kStoppingDistance + 0.5f, kLeastAside = kAside - 1;
/// Where there is no room aside, the soldier keeps this far ahead of him.
constexpr float kAhead = 10;
/// Seconds that the soldier keeps to the spot it gave way to after the player last walked at it.
constexpr float kGiveWayFor = 1.5f;

Vector3 GroundBelow(Vector3 point) {
    const auto hit = Physics::Raycast(point, kDown, kLongestDrop, Layer::kWorld);
    return hit ? hit->point : point;
}

/// How far the mesh lets the soldier walk from `from` toward `to`.
Vector3 AsFarAsItGoes(Vector3 from, Vector3 to) { return NavMesh::Raycast(from, to).value_or(to); }

/// The living soldier of a player nearest to `soldier`, within reach of noticing.
Ref<PlayerState> NearestPlayer(const PlayerState& soldier) {
    Ref<PlayerState> nearest;
    float best = kNoticed;
    for (const auto& other : DataTemp::dataTemp->soldierPool) {
        if (!other || other->GetAIControlled() || other->hp <= 0 || other == &soldier) continue;
        const float distance = Length(Flat(other->Position() - soldier.Position()));
        if (distance < best) best = distance, nearest = other;
    }
    return nearest;
}

}  // namespace

Vector3 Escort::FollowStateMove(PlayerState& soldier, Vector3 leader) {
    soldier.groupAIEnabled = false;
    if (Clock::Now() < givingWayUntil) return wayOut;
    if (std::exchange(reaim, false) || soldier.closelyContact || Distance(leader, targetPosTemp) > kLeaderMovedOn) {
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

std::optional<Vector3> Escort::GiveWay(const PlayerState& soldier) {
    const Ref<PlayerState> nearest = NearestPlayer(soldier);
    const float now = Clock::Now(), since = now - lookedAt;
    const bool sameWalker = nearest && nearest == walker;
    const Vector3 was = walkerWas;
    walker = nearest;
    lookedAt = now;
    if (!nearest) return std::nullopt;
    walkerWas = nearest->Position();
    if (!sameWalker || since <= 0) return std::nullopt;

    const Vector3 moved = Flat(nearest->Position() - was);
    if (Length(moved) < kWalking * since) return std::nullopt;
    const Vector3 heading = Normalized(moved);
    const Vector3 toSoldier = Flat(soldier.Position() - nearest->Position());
    const float ahead = Dot(toSoldier, heading);
    const Vector3 across = toSoldier - heading * ahead;
    if (ahead <= 0 || Length(across) > kHisWay) return std::nullopt;

    // Aside, on the side that it already leans to first.
    const Vector3 right = Cross(kUp, heading);
    const float lean = Dot(across, right) < 0 ? -1.f : 1.f;
    std::optional<Vector3> spot;
    for (const float side : {lean, -lean}) {
        const Vector3 aside = AsFarAsItGoes(soldier.Position(), soldier.Position() + right * (side * kAside));
        if (Length(Flat(aside - soldier.Position())) >= kLeastAside) {
            spot = aside;
            break;
        }
    }
    wayOut = spot ? *spot : AsFarAsItGoes(soldier.Position(), soldier.Position() + heading * kAhead);
    givingWayUntil = now + kGiveWayFor;
    reaim = true;
    return wayOut;
}

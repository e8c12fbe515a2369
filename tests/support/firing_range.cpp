/*
 * Finds a straight, open lane in a hosted match and places targets and projectiles for weapon
 * tests. `Open` must run first: it sets `lane`, from which `Downrange` and `Dummy` measure.
 */
#include "support/firing_range.h"

#include "combat/object_pool.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "match/layers.h"

namespace {

constexpr int kLaneLength = 24;

bool IsClearAndLevel(Vector3 from, Vector3 direction) {
    // Tests 25 points, from 0 to 24 metres. The sphere spans heights 0.3 to 3.3, so it misses the
    // ground but finds walls and low ceilings.
    for (int metres = 0; metres <= kLaneLength; ++metres) {
        const Vector3 point = from + direction * static_cast<float>(metres);
        if (!NavMesh::NearestPoint(point, 0.3f) ||
            !Physics::OverlapSphere(point + kUp * 1.8f, 1.5f, Layer::kWorld).empty())
            return false;
    }
    return true;
}

}  // namespace

void FiringRange::Open(int clientCount) {
    Host({.clients = clientCount, .quiet = true});
    for (int client = 0; client < clientCount; ++client) Join(client);
    // Tries up to 72 headings, 5 degrees apart, and keeps the first that is clear.
    for (float heading = 0; heading < 360; heading += 5) {
        lane = Euler(0, heading, 0) * kForward;
        if (IsClearAndLevel(WayPoint(0), lane)) return;
    }
    throw std::runtime_error("The soldiers' start has no open lane");
}

Vector3 FiringRange::Downrange(float metres, float aside) const {
    return WayPoint(0) + lane * metres + Cross(kUp, lane) * aside;
}

EnemyState& FiringRange::Dummy(float metres, float aside, int hp, bool fresh) const {
    EnemyState& zombie =
        SpawnZombie({.at = Downrange(metres, aside), .hp = hp, .damage = 0, .strength = 40, .fresh = fresh});
    // Setting both makes `Lost` start at 0, whatever health the spawn arrived at.
    zombie.hp = zombie.hpDefault = static_cast<float>(hp);
    return zombie;
}

ObjectSync& FiringRange::Launch(ProjectileType type, Vector3 start, Vector3 direction) {
    ObjectSync& carrier = ObjectSync::Launch(OwnHub().grenadeSync, type, start);
    carrier.forceDir = direction;
    carrier.cameraRot = LookRotation(direction);
    carrier.unitNetID = OwnHub().NetId();
    carrier.SendWeaponInfo(100, 2, 1);
    return carrier;
}

int InUse(std::string_view pool) { return ObjectPool::Named(pool)->GetActivedObjectCount(); }

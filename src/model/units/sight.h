#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/physics.h"
#include "match/layers.h"

// What a unit can make out of its surroundings.

/// The first wall or ground in that direction, anywhere on the map.
inline std::optional<RayHit> Probe(Vector3 from, Vector3 direction) {
    constexpr float kAcrossAnyMap = 1000;
    return Physics::Raycast(from, direction, kAcrossAnyMap, Layer::kWorld);
}

/// A point just in front of a wall, from which a probe can go on.
inline Vector3 OffTheWall(const RayHit& wall) {
    constexpr float kClearance = 0.1f;
    return wall.point + wall.normal * kClearance;
}

/// The unit nearest to `eye` whose point no blocker hides; of equally near ones, the earliest. Lines are tested from
/// the nearest outwards, so that a crowd costs hardly more than one unit, and each tries first what blocked the latest.
template <class Unit, class PointOf>
Ref<Unit> NearestSeen(const std::vector<Ref<Unit>>& units, PointOf pointOf, Vector3 eye, LayerMask blockers) {
    std::vector<std::pair<float, std::size_t>> byDistance;
    byDistance.reserve(units.size());
    for (const auto& unit : units) byDistance.emplace_back(Distance(eye, pointOf(*unit)), byDistance.size());
    std::ranges::sort(byDistance);
    LineBlockers blocked;
    for (const auto& [distance, index] : byDistance) {
        if (!Physics::IsLineBlocked(eye, pointOf(*units[index]), blockers, blocked)) return units[index];
    }
    return {};
}

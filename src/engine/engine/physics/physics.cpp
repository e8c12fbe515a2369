/*
 * Answers casts and overlap tests from the world's ColliderIndex, and keeps the matrix of layers
 * that meet. Casts go through one local function, which turns away unusable arguments before the
 * index is asked; overlaps gather candidates by their bounds, then test the shapes themselves.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider_index.h"
#include "engine/physics/world.h"

using physics::ColliderIndex;
using physics::TheWorld;

namespace {

// Holds the complement of what LayersMet returns, so that zeroed rows mean that all layers meet.
std::array<LayerMask, kLayerCount> layersIgnored{};

std::optional<RayHit> Cast(physics::Sweep sweep, LayerMask mask,
                           ColliderIndex::Want want = ColliderIndex::Want::Nearest,
                           std::span<const LineBlockers::Blocker> suspects = {}) {
    // Length is left alone: it counts world units along the unit direction, which is why line
    // tests pass their distance separately.
    sweep.direction = Normalized(sweep.direction);
    // An infinity or NaN in any part carries into the sum, so one test covers them all.
    if (sweep.direction == kZero || !IsFinite(sweep.origin + sweep.direction * sweep.length + sweep.radius))
        return std::nullopt;
    return TheWorld().Index().Cast(sweep, mask, want, {}, suspects);
}

}  // namespace

void LineBlockers::Note(Blocker blocker) {
    const auto same = std::ranges::find_if(Latest(), [&](const Blocker& kept) {
        return kept.collider == blocker.collider && kept.triangle == blocker.triangle;
    });
    const auto at = static_cast<std::size_t>(same - Latest().begin());
    if (at == count && count < kKept) ++count;
    // Shifts only the entries ahead of the old place, which overwrites the duplicate: found at 2,
    // entries 0 and 1 move to 1 and 2. When all eight are taken and none matches, 8 is clamped to
    // 7 and the last drops out.
    std::move_backward(kept.begin(), kept.begin() + std::min(at, kKept - 1),
                       kept.begin() + std::min(at, kKept - 1) + 1);
    kept.front() = std::move(blocker);
}

namespace Physics {

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float length, LayerMask mask) {
    return Cast({origin, direction, length}, mask);
}

std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask mask) {
    return Raycast(from, to - from, Distance(from, to), mask);
}

bool IsLineBlocked(Vector3 from, Vector3 to, LayerMask mask) {
    return Cast({from, to - from, Distance(from, to)}, mask, ColliderIndex::Want::Any).has_value();
}

bool IsLineBlocked(Vector3 from, Vector3 to, LayerMask mask, LineBlockers& blockers) {
    const auto hit = Cast({from, to - from, Distance(from, to)}, mask, ColliderIndex::Want::Any, blockers.Latest());
    // Noted only after the cast, which reads its suspects straight from the array that this
    // reorders.
    if (hit) blockers.Note({hit->collider, hit->triangle});
    return hit.has_value();
}

std::optional<RayHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float length, LayerMask mask) {
    return Cast({origin, direction, length, radius}, mask);
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask) {
    return OverlapCapsule(center, center, radius, mask);
}

std::vector<Ref<Collider>> OverlapCapsule(Vector3 a, Vector3 b, float radius, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    if (!IsFinite(a + b + radius)) return found;
    const physics::Capsule capsule{a, b, radius};
    // Sorted before they are taken by reference, which is dearer to read.
    thread_local std::vector<std::pair<std::uint64_t, Collider*>> met;
    met.clear();
    // Bounds may meet where shapes do not, hence the exact test.
    TheWorld().Index().ForEachNear(capsule.Extent(), mask, [&](Collider& collider, const physics::Shape& shape) {
        if (Overlap(shape, capsule)) met.emplace_back(collider.Serial(), &collider);
    });
    std::ranges::sort(met, {}, &std::pair<std::uint64_t, Collider*>::first);
    found.reserve(met.size());
    for (const auto& [serial, collider] : met) found.emplace_back(*collider);
    return found;
}

void SetLayersMet(int layer, LayerMask others) {
    for (int other = 0; other < kLayerCount; ++other) {
        // Clearing first lets a pair that was ignored meet again.
        layersIgnored[other] &= ~MaskOf(layer);
        if (!HasLayer(others, other)) layersIgnored[other] |= MaskOf(layer);
    }
    layersIgnored.at(layer) = ~others;
}

LayerMask LayersMet(int layer) { return ~layersIgnored.at(layer); }

}  // namespace Physics

#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance;
    /// Of a mesh, the number of the triangle hit; otherwise -1.
    int triangle = -1;
};

/// What blocked the latest of many lines tested in a row, the latest first. From one eye, the lines to a crowd behind
/// cover are mostly blocked by the same few walls, and a line tries those before it searches.
class LineBlockers {
public:
    struct Blocker {
        Ref<Collider> collider;
        /// Of a mesh, the triangle in the way; -1 stands for the whole collider.
        int triangle = -1;
    };
    static constexpr std::size_t kKept = 8;

    std::span<const Blocker> Latest() const { return {kept.data(), count}; }
    /// Puts it first, and forgets the one that blocked longest ago when too many are kept.
    void Note(Blocker blocker);

private:
    std::array<Blocker, kKept> kept;
    std::size_t count = 0;
};

/// Queries see every live collider of the mask's layers, triggers included, where it stands at the time of the call.
/// A cast ignores the colliders that it starts in. A direction need not have unit length; one of zero length, or any
/// argument that is not finite, finds nothing.
namespace Physics {

constexpr Vector3 kGravity{0, -9.81f, 0};

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float length, LayerMask mask);
std::optional<RayHit> Linecast(Vector3 from, Vector3 to, LayerMask mask);
/// As `Linecast`, but stops at the first thing found.
bool IsLineBlocked(Vector3 from, Vector3 to, LayerMask mask);
/// The same, for many lines in a row: what blocked the latest ones is tried first, and what blocks this one is noted.
/// The answer is the one that the line alone would have.
bool IsLineBlocked(Vector3 from, Vector3 to, LayerMask mask, LineBlockers& blockers);
/// The hit's distance is that travelled by the centre.
std::optional<RayHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float length, LayerMask mask);

/// In the order of the colliders' creation.
std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, LayerMask mask);
/// `a` and `b` are the centres of the two ends.
std::vector<Ref<Collider>> OverlapCapsule(Vector3 a, Vector3 b, float radius, LayerMask mask);

/// The `T` on the object of each collider that has one.
template <class T>
std::vector<Ref<T>> ComponentsInSphere(Vector3 center, float radius, LayerMask mask) {
    std::vector<Ref<T>> found;
    for (const auto& collider : OverlapSphere(center, radius, mask)) {
        if (auto component = collider->Object().template Get<T>()) found.push_back(component);
    }
    return found;
}

/// The matrix, for bodies, controllers and triggers; queries do not heed it. It is symmetric, so this also changes the
/// other layers' rows. At first all layers meet.
void SetLayersMet(int layer, LayerMask others);
LayerMask LayersMet(int layer);

}  // namespace Physics

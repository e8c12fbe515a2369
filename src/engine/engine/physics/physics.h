#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance;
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
/// The same, for many lines in a row, some of which the same thing may block: `blocker`, if any, is tried first, and
/// is then what blocked this line.
bool IsLineBlocked(Vector3 from, Vector3 to, LayerMask mask, Ref<Collider>& blocker);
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

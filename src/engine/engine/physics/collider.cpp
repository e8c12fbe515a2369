/*
 * Turns box, sphere, capsule and mesh colliders into world-space shapes, and tells the world when
 * they come, move or go. A move at most marks an index entry stale; the shape is worked out when a
 * search next needs it.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/physics/world.h"

using physics::Shape;
using physics::TheWorld;

namespace {

float Largest(Vector3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

}  // namespace

void Collider::OnEnable() { TheWorld().Add(*this); }
void Collider::OnMoved() { TheWorld().Index().NoteMoved(*this); }
void Collider::OnDisable() { TheWorld().Remove(*this); }

Shape BoxCollider::WorldShape() const {
    // A mirrored scale still gives positive half extents: size 2 at scale -3 gives 3.
    return {Shape::Kind::Box, Object().PointToWorld(center), Rotation(), glm::abs(size * Object().Scale()) / 2.0f};
}

Shape SphereCollider::WorldShape() const {
    const float scaled = radius * Largest(Object().Scale());
    // A sphere is a capsule whose straight part has no length.
    return {Shape::Kind::Capsule, Object().PointToWorld(center), Rotation(), {scaled, 0, scaled}};
}

Shape CapsuleCollider::WorldShape() const {
    const float scale = Largest(Object().Scale());
    // `half.y` leaves out the caps: height 2 and radius 0.5 give 0.5. A height below the diameter
    // gives a sphere.
    return {Shape::Kind::Capsule, Object().PointToWorld(center),
            axis == kUp ? Rotation() : Rotation() * FromToRotation(kUp, axis),
            Vector3(radius, std::max(height / 2 - radius, 0.0f), radius) * scale};
}

MeshCollider::MeshCollider(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices)
    : mesh(std::make_shared<physics::TriangleMesh>(std::move(vertices), std::move(indices))) {}

Shape MeshCollider::WorldShape() const {
    return {Shape::Kind::Mesh, Object().PointToWorld(center), Rotation(), kZero, mesh.get()};
}

void ColliderGroup::SetLoose(bool value) {
    if (std::exchange(loose, value) == value) return;
    for (const auto& collider : Object().GetAllInChildren<Collider>()) {
        if (!collider->IsLive()) continue;
        // The index chooses between group and tree only for an entry without a leaf, so each
        // member needs a fresh one.
        TheWorld().Index().Remove(*collider);
        TheWorld().Index().Add(*collider);
    }
}

void ColliderGroup::OnMoved() { TheWorld().Index().NoteMoved(*this); }

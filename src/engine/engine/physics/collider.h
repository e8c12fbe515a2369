#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Collider;
class ColliderGroup;
class RigidBody;
namespace physics {
class ColliderIndex;
class TriangleMesh;
struct Shape;
}  // namespace physics

/// The first touch of a rigid body and another collider.
struct Collision {
    Ref<Collider> other;
    Vector3 point;
    Vector3 normal;  ///< Away from `other`.
    float speed;     ///< At which the two approached.
};

/// A second base of a component that wants to hear of the contacts of its own object's colliders. They are told after
/// the physics step, to both sides, while both colliders are live and only for layers that the matrix lets meet.
class ContactListener {
public:
    /// At least one of the two must have a rigid body, kinematic or not, or be a character controller. A trigger that
    /// is switched on reports what already overlaps it. Two triggers do not report each other.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// At least one of the two is a rigid body that is not kinematic.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

/// A volume on its object's layer that follows the object's position, rotation and scale. It costs nothing while it is
/// switched off, and next to nothing while it stands still. Set its fields before it is first used, or switch it off
/// and on again after changing them.
class Collider : public Component {
public:
    /// In the object's space.
    Vector3 center{0};
    /// A trigger stops nothing; it reports what enters it.
    bool isTrigger = false;

    /// Where the collider stands now, for the engine's own use.
    virtual physics::Shape WorldShape() const = 0;
    /// Counts up with creation: the order in which queries list colliders.
    std::uint64_t Serial() const { return serial; }
    /// The rigid body on the same object, known from the collider's first use on.
    Ref<RigidBody> Body() const { return body; }
    /// Whether it belongs to something that moves by itself, and so sets off triggers.
    virtual bool IsBody() const { return static_cast<bool>(body); }

    void OnEnable() override;
    void OnMoved() override;
    void OnDisable() override;

private:
    friend class physics::ColliderIndex;

    static inline std::uint64_t lastSerial = 0;
    std::uint64_t serial = ++lastSerial;
    Ref<RigidBody> body;
    /// This collider's entry in the index, or none while it is not live.
    std::int32_t entry = -1;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3(1), Vector3 at = {}) : size(size) { center = at; }
    physics::Shape WorldShape() const override;

    Vector3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 at = {}) : radius(radius) { center = at; }
    physics::Shape WorldShape() const override;

    float radius;
};

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vector3 at = {}) : radius(radius), height(height) {
        center = at;
    }
    physics::Shape WorldShape() const override;

    float radius;
    /// From tip to tip.
    float height;
    /// The direction of its length, in the object's space.
    Vector3 axis = kUp;
};

/// A surface of triangles, for ground and walls: solid from both sides, never part of a moving body. It follows its
/// object's position and rotation, but not its scale.
class MeshCollider : public Collider {
public:
    /// Three indices a triangle.
    MeshCollider(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    physics::Shape WorldShape() const override;

private:
    std::shared_ptr<const physics::TriangleMesh> mesh;
};

/// Gathers the colliders of the objects below this one that move in every frame, such as hit boxes on animated bones.
/// They are not tracked one by one: only a query that reaches the group's sphere looks at where they are.
class ColliderGroup : public Component {
public:
    /// A sphere in the object's space that holds every member in every pose.
    ColliderGroup(float radius, Vector3 center) : radius(radius), center(center) {}

    /// While loose, the members may be anywhere, as a ragdoll's bones are, and are tracked one by one.
    void SetLoose(bool loose);

    const float radius;
    const Vector3 center;
    /// Called before the members are looked at, so that whatever moves them may put that off until then.
    std::function<void()> placeMembers;

private:
    friend class physics::ColliderIndex;
    void OnMoved() override;

    bool loose = false;
    std::int32_t entry = -1;
};

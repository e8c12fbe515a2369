#pragma once

// For this folder's sources only.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

namespace physics {

/// Bullet's form of a box or a capsule.
std::unique_ptr<btCollisionShape> MakeConvex(const Shape& shape);

/// A rigid body while it moves freely: keeps Bullet's body, the component and the object in step.
class FreeBody {
public:
    FreeBody(RigidBody& component, btDiscreteDynamicsWorld& world);
    ~FreeBody();

    /// Whether Bullet's body has yet to be made, or made anew for another collider.
    bool NeedsBuilding() const;
    void Build();
    /// Ties this body to the one that its joint names.
    void Tie(FreeBody& other);
    void Untie();

    /// Takes up what the game has changed since the last step.
    void ReadChanges();
    /// Hands the step's outcome to the component and its object.
    /// Lets a jointed body sleep sooner than Bullet would.
    void HurrySleep();
    void Publish();
    void Show(float shareOfStep);

    /// Of the centre of mass.
    Vector3 Center() const;
    void SetCenter(Vector3 center);

    RigidBody& component;
    const Ref<Joint> joint;
    /// How many ancestors its object has.
    const int depth;
    std::unique_ptr<btRigidBody> body;
    /// Empty for a body that touches nothing: one without a collider, or with a trigger.
    Ref<Collider> solid;
    /// The radius of a sphere that fits into its shape.
    float innerRadius = 0;
    FreeBody* tiedTo = nullptr;
    Vector3 centerBeforeStep{0};
    /// The serial numbers of the colliders that it touched in the last step.
    std::vector<std::uint64_t> touching;

private:
    Ref<Collider> FirstLiveCollider() const;
    btTransform ObjectPose() const { return body->getWorldTransform() * massToObject; }
    void Write(Vector3 position, Quaternion rotation);

    btDiscreteDynamicsWorld& world;
    Ref<Collider> collider;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTypedConstraint> constraint;
    btTransform massToObject;
    btTransform poseBeforeStep;
    /// What was last written, to tell the game's changes from our own.
    Vector3 shownPosition{0};
    Quaternion shownRotation = kNoRotation;
};

}  // namespace physics

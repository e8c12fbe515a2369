#include "engine/physics/free_body.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"

namespace physics {
namespace {

/// Of a body without a collider, which still needs some shape.
constexpr float kBareRadius = 0.1f;
constexpr float kSleepSpeed = 0.25f;
constexpr float kSleepSpin = 1;
/// How long a jointed body must stay slow before it sleeps. A fallen body lies only a few seconds, and most of its cost
/// came after it had settled, while it waited out Bullet's two seconds, which hold for every other body.
constexpr float kLimbSecondsToSleep = 0.5f;
/// Thin limbs spin wildly with their true inertia.
constexpr float kLimbInertiaBoost = 3;

int DepthOf(const SceneObject& object) {
    const auto parent = object.Parent();
    return parent ? DepthOf(*parent) + 1 : 0;
}

/// By more than the rounding of a chain of transforms.
bool Differ(Quaternion a, Quaternion b) {
    constexpr float kRounding = 1e-3f;
    const Quaternion turn = Inverse(a) * b;
    return Length(Vector3(turn.x, turn.y, turn.z)) > kRounding;
}

/// Bullet takes the share that is lost in a second.
float Damping(float drag) { return 1 - std::exp(-drag); }

}  // namespace

std::unique_ptr<btCollisionShape> MakeConvex(const Shape& shape) {
    if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(shape.half));
    if (shape.half.y == 0) return std::make_unique<btSphereShape>(shape.half.x);
    return std::make_unique<btCapsuleShape>(shape.half.x, 2 * shape.half.y);
}

FreeBody::FreeBody(RigidBody& component, btDiscreteDynamicsWorld& world)
    : component(component), joint(component.Object().Get<Joint>()), depth(DepthOf(component.Object())), world(world) {}

FreeBody::~FreeBody() {
    Untie();
    if (body) world.removeRigidBody(body.get());
}

Ref<Collider> FreeBody::FirstLiveCollider() const {
    for (const auto& candidate : component.Object().GetAll<Collider>()) {
        if (candidate->IsLive() && candidate->WorldShape().kind != Shape::Kind::Mesh) return candidate;
    }
    return {};
}

bool FreeBody::NeedsBuilding() const {
    if (!body) return true;
    return collider ? !collider->IsLive() : static_cast<bool>(FirstLiveCollider());
}

void FreeBody::Build() {
    if (body) world.removeRigidBody(body.get());
    collider = FirstLiveCollider();
    solid = collider && !collider->isTrigger ? collider : nullptr;
    shownPosition = component.Position();
    shownRotation = component.Rotation();
    const Shape form = collider
                           ? collider->WorldShape()
                           : Shape{Shape::Kind::Capsule, shownPosition, shownRotation, {kBareRadius, 0, kBareRadius}};
    innerRadius = form.kind == Shape::Kind::Box ? std::min({form.half.x, form.half.y, form.half.z}) : form.half.x;
    shape = MakeConvex(form);

    btVector3 inertia(0, 0, 0);
    if (!component.freezeRotation) shape->calculateLocalInertia(component.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(component.mass, nullptr, shape.get(),
                                                  inertia * (joint ? kLimbInertiaBoost : 1));
    info.m_startWorldTransform = ToBullet(form.position, form.rotation);
    info.m_friction = component.friction;
    info.m_restitution = component.bounciness;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    body = std::make_unique<btRigidBody>(info);
    body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    body->setUserPointer(this);
    massToObject = info.m_startWorldTransform.inverseTimes(ToBullet(shownPosition, shownRotation));
    poseBeforeStep = ObjectPose();

    const int layer = component.Object().Layer();
    world.addRigidBody(body.get(), static_cast<int>(MaskOf(layer)),
                       solid ? static_cast<int>(Physics::LayersMet(layer)) : 0);
}

void FreeBody::Tie(FreeBody& other) {
    const Vector3 anchor = joint->RestPosition() * other.component.Object().Scale();
    // With this body first, the constraint's angles turn the same way as the object's own.
    auto hinge = std::make_unique<btGeneric6DofSpring2Constraint>(
        *body, *other.body, massToObject, other.massToObject * ToBullet(anchor, joint->RestRotation()));
    hinge->setAngularLowerLimit(ToBullet(joint->lowest * Radians(1)));
    hinge->setAngularUpperLimit(ToBullet(joint->highest * Radians(1)));
    constraint = std::move(hinge);
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    tiedTo = &other;
}

void FreeBody::Untie() {
    if (constraint) world.removeConstraint(constraint.get());
    constraint.reset();
    tiedTo = nullptr;
}

void FreeBody::ReadChanges() {
    constexpr float kRounding = 1e-3f;
    const Vector3 position = component.Position();
    const Quaternion rotation = component.Rotation();
    const bool moved = Distance(position, shownPosition) > kRounding, turned = Differ(rotation, shownRotation);
    if (moved || turned) {
        btTransform pose = ObjectPose();
        if (moved) pose.setOrigin(ToBullet(shownPosition = position));
        if (turned) pose.setRotation(ToBullet(shownRotation = rotation));
        body->setCenterOfMassTransform(pose * massToObject.inverse());
        body->activate();
    }
    if (!IsFinite(component.velocity + component.angularVelocity))
        component.velocity = component.angularVelocity = kZero;
    if (component.freezeRotation) component.angularVelocity = kZero;
    if (component.velocity != FromBullet(body->getLinearVelocity()) ||
        component.angularVelocity != FromBullet(body->getAngularVelocity())) {
        body->setLinearVelocity(ToBullet(component.velocity));
        body->setAngularVelocity(ToBullet(component.angularVelocity));
        body->activate();
    }
    body->setGravity(ToBullet(component.useGravity ? Physics::kGravity : kZero));
    body->setDamping(Damping(component.drag), Damping(component.angularDrag));
    // Nothing but friction may bring a weightless body to rest, however slowly it drifts.
    if (!component.useGravity && component.velocity != kZero) body->activate();
    centerBeforeStep = Center();
    poseBeforeStep = ObjectPose();
}

void FreeBody::Write(Vector3 position, Quaternion rotation) {
    if (!IsFinite(position) || !IsFinite(rotation)) return;
    SceneObject& object = component.Object();
    object.SetPosition(position);
    shownPosition = position;
    if (component.freezeRotation) return;
    object.SetRotation(Normalized(rotation));
    shownRotation = rotation;
}

void FreeBody::HurrySleep() {
    // Bullet counts how long a body has been slow, and lets its island sleep once every body in it has been so long.
    const float slow = body->getDeactivationTime();
    if (slow >= kLimbSecondsToSleep && slow <= gDeactivationTime) body->setDeactivationTime(gDeactivationTime + slow);
}

void FreeBody::Publish() {
    component.velocity = FromBullet(body->getLinearVelocity());
    component.angularVelocity = FromBullet(body->getAngularVelocity());
    const btTransform pose = ObjectPose();
    Write(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
}

void FreeBody::Show(float shareOfStep) {
    if (!body || !Approximately(component.Position(), shownPosition)) return;
    const btTransform pose = ObjectPose();
    const Vector3 position = Lerp(FromBullet(poseBeforeStep.getOrigin()), FromBullet(pose.getOrigin()), shareOfStep);
    if (Differ(component.Rotation(), shownRotation)) {
        // The game has turned it, which the next step must still see.
        component.Object().SetPosition(shownPosition = position);
        return;
    }
    Write(position, Lerp(FromBullet(poseBeforeStep.getRotation()), FromBullet(pose.getRotation()), shareOfStep));
}

Vector3 FreeBody::Center() const { return FromBullet(body->getCenterOfMassPosition()); }

void FreeBody::SetCenter(Vector3 center) { body->getWorldTransform().setOrigin(ToBullet(center)); }

}  // namespace physics

#include "engine/physics/simulation.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/free_body.h"
#include "engine/physics/triangle_mesh.h"

namespace physics {
namespace {

/// A stand-in is placed this long before a body can touch it.
constexpr float kStandInMargin = 0.3f;
/// A sweep ends with the body this deep, as a share of its size, in what it hit, so that the next step finds the
/// contact.
constexpr float kSweepDepth = 0.3f;
constexpr int kContactPoolSize = 256;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    return info;
}

bool MovesFreely(const Collider& collider) {
    const auto body = collider.Body();
    return body && body->IsLive() && !body->IsKinematic();
}

}  // namespace

struct Simulation::Solver {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

struct Simulation::StandIn {
    StandIn(Collider& collider, const Shape& form, btCollisionWorld& world) : collider(collider), world(world) {
        if (form.kind != Shape::Kind::Mesh) shape = MakeConvex(form);
        // A mesh lends its own Bullet shape and leaves the pointer null; other kinds own theirs
        // here. Bullet stores a bare pointer, so shape is declared before object and outlives it.
        object.setCollisionShape(shape ? shape.get() : &form.mesh->BulletShape());
        object.setWorldTransform(ToBullet(form.position, form.rotation));
        object.setActivationState(ISLAND_SLEEPING);
        // Bullet multiplies those of both sides, which leaves them to the free body.
        object.setFriction(1);
        object.setRestitution(1);
        object.setUserPointer(this);
        const int layer = collider.Object().Layer();
        world.addCollisionObject(&object, static_cast<int>(MaskOf(layer)), static_cast<int>(Physics::LayersMet(layer)));
    }
    ~StandIn() { world.removeCollisionObject(&object); }

    Ref<Collider> collider;
    btCollisionWorld& world;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    bool needed = true;
};

Simulation::Simulation(ColliderIndex& index) : index(index), solver(std::make_unique<Solver>()) {}

Simulation::~Simulation() {
    for (const auto& body : bodies) body->Untie();
}

FreeBody* Simulation::Find(const RigidBody& component) const {
    const auto found = std::ranges::find_if(bodies, [&](const auto& body) { return &body->component == &component; });
    return found == bodies.end() ? nullptr : found->get();
}

void Simulation::Add(RigidBody& component) {
    if (Find(component) != nullptr) return;
    auto body = std::make_unique<FreeBody>(component, solver->world);
    // Goes in after bodies of the same depth: 1 into 0, 1, 1, 2 lands before the 2. Parents thus
    // stay ahead of their children.
    const auto place =
        std::ranges::upper_bound(bodies, body->depth, {}, [](const auto& other) { return other->depth; });
    bodies.insert(place, std::move(body));
}

void Simulation::Remove(const RigidBody& component) {
    const FreeBody* leaving = Find(component);
    if (leaving == nullptr) return;
    for (const auto& body : bodies) {
        if (body->tiedTo == leaving) body->Untie();
    }
    std::erase_if(bodies, [&](const auto& body) { return body.get() == leaving; });
}

bool Simulation::IsAsleep(const RigidBody& component) const {
    const FreeBody* body = Find(component);
    // A component that is not simulated counts as asleep, one not yet built as awake.
    return body == nullptr || (body->body && !body->body->isActive());
}

Vector3 Simulation::LastSweep(const RigidBody& component) const {
    const FreeBody* body = component.sweeps ? Find(component) : nullptr;
    return body != nullptr && body->body ? body->Center() - body->centerBeforeStep : kZero;
}

void Simulation::JoinBodies() {
    bool changed = false;
    for (const auto& body : bodies) {
        if (!body->NeedsBuilding()) continue;
        for (const auto& other : bodies) {
            if (other == body || other->tiedTo == body.get()) other->Untie();
        }
        body->Build();
        changed = true;
    }
    if (!changed) return;
    for (const auto& body : bodies) {
        if (body->tiedTo != nullptr || !body->joint || !body->joint->connected) continue;
        // Find gives nothing when the connected body is kinematic or inactive, and no tie is made.
        if (FreeBody* other = Find(*body->joint->connected)) body->Tie(*other);
    }
}

void Simulation::PlaceStandIn(Collider& collider, const Shape& shape) {
    if (collider.isTrigger || MovesFreely(collider)) return;
    auto& standIn = standIns[collider.Serial()];
    if (!standIn) standIn = std::make_unique<StandIn>(collider, shape, solver->world);
    if (!std::exchange(standIn->needed, true))
        standIn->object.setWorldTransform(ToBullet(shape.position, shape.rotation));
}

void Simulation::PlaceStandIns() {
    // Marks all as unneeded; what is still so at the end is erased, which takes it out of Bullet's
    // world.
    for (const auto& [serial, standIn] : standIns) standIn->needed = false;
    for (const auto& body : bodies) {
        if (!body->solid || !body->body->isActive()) continue;
        btVector3 low, high;
        body->body->getAabb(low, high);
        index.ForEachNear(Bounds{FromBullet(low), FromBullet(high)}.Grown(kStandInMargin),
                          Physics::LayersMet(body->component.Object().Layer()),
                          [this](Collider& collider, const Shape& shape) { PlaceStandIn(collider, shape); });
    }
    // A sleeping body keeps what it lies on, and needs nothing else until it wakes.
    for (const auto& body : bodies) {
        if (body->body->isActive()) continue;
        for (const std::uint64_t serial : body->touching) {
            const auto kept = standIns.find(serial);
            if (kept != standIns.end() && kept->second->collider && kept->second->collider->IsLive())
                kept->second->needed = true;
        }
    }
    std::erase_if(standIns, [](const auto& entry) { return !entry.second->needed; });
}

std::vector<Contact> Simulation::CollectContacts() {
    std::vector<Contact> contacts;
    std::map<FreeBody*, std::vector<std::uint64_t>> touching;
    for (int i = 0; i < solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *solver->dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        // The side that reports is the free one, or the older of two.
        const auto freeBodyOf = [](const btCollisionObject* object) {
            return btRigidBody::upcast(object) != nullptr ? static_cast<FreeBody*>(object->getUserPointer()) : nullptr;
        };
        FreeBody *own = freeBodyOf(manifold.getBody0()), *other = freeBodyOf(manifold.getBody1());
        const bool swapped = own == nullptr || (other != nullptr && other->solid->Serial() < own->solid->Serial());
        if (swapped) std::swap(own, other);
        if (own == nullptr) continue;
        const btCollisionObject* otherObject = swapped ? manifold.getBody0() : manifold.getBody1();
        const Ref<Collider> touched =
            other != nullptr ? other->solid : static_cast<StandIn*>(otherObject->getUserPointer())->collider;

        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        for (int p = 1; p < manifold.getNumContacts(); ++p) {
            if (manifold.getContactPoint(p).getDistance() < deepest->getDistance())
                deepest = &manifold.getContactPoint(p);
        }
        const bool known = std::ranges::count(own->touching, touched->Serial()) > 0;
        // Bullet also lists points that are merely near. A new touch has to overlap or have
        // pushed; a known one is kept while it is near, so a body trembling on a surface is not
        // reported again and again.
        if (!known && deepest->getDistance() > 0 && deepest->getAppliedImpulse() <= 0) continue;
        touching[own].push_back(touched->Serial());
        if (known) continue;
        // Bullet's normal points from its second body to its first; the sign makes it point
        // towards own.
        const Vector3 normal = FromBullet(deepest->m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
        // Own falling at (0, -5, 0) on a still floor gives an approach of (0, 5, 0) and, with the
        // normal up, a speed of 5. Parting bodies give 0.
        const Vector3 approach = (other != nullptr ? other->component.velocity : kZero) - own->component.velocity;
        contacts.push_back(
            {own->solid,
             {touched, FromBullet(deepest->getPositionWorldOnB()), normal, std::max(Dot(approach, normal), 0.0f)}});
        // Whatever the listener does happens where the projectile struck, not a step's flight further on.
        if (own->component.sweeps) own->SetCenter(own->centerBeforeStep);
    }
    // A body without contacts gets an empty list here, which forgets its old touches. Until now
    // the lists were those of the last step.
    for (const auto& body : bodies) body->touching = std::move(touching[body.get()]);
    std::ranges::sort(contacts, {}, [](const Contact& contact) {
        return std::pair(contact.collider->Serial(), contact.collision.other->Serial());
    });
    return contacts;
}

void Simulation::StopAtWalls(FreeBody& body) {
    const Vector3 flown = body.Center() - body.centerBeforeStep;
    // Any body that outruns its own size could pass through a wall; one that does not sweep is checked only then.
    if (!body.solid || !(Length(flown) > body.innerRadius * (body.component.sweeps ? kSweepDepth : 1))) return;
    // With an inner radius of 0.5, a sweeping body is checked after 0.15 of flight, another after
    // 0.5. The sphere swept has radius 0.35, so the centre stops 0.35 from the wall with the body
    // 0.15 deep.
    const Sweep sweep{body.centerBeforeStep, Normalized(flown), Length(flown), body.innerRadius * (1 - kSweepDepth)};
    const auto hit =
        index.Cast(sweep, Physics::LayersMet(body.component.Object().Layer()), ColliderIndex::Want::Nearest,
                   [](const Collider& other) { return !other.isTrigger && !MovesFreely(other); });
    if (hit) body.SetCenter(sweep.origin + sweep.direction * hit->distance);
}

std::vector<Contact> Simulation::Step() {
    JoinBodies();
    bool anyAwake = false;
    for (const auto& body : bodies) {
        body->ReadChanges();
        anyAwake = anyAwake || body->body->isActive();
    }
    // The return below skips PlaceStandIns, which would otherwise clear them.
    if (bodies.empty()) standIns.clear();
    if (!anyAwake) return {};

    PlaceStandIns();
    // With no substeps Bullet advances by exactly this time in one go, keeping no remainder.
    solver->world.stepSimulation(kPhysicsStep.count(), /*maxSubSteps=*/0);
    std::vector<Contact> contacts = CollectContacts();
    for (const auto& body : bodies) StopAtWalls(*body);
    for (const auto& body : bodies) {
        if (body->tiedTo == nullptr) continue;
        body->HurrySleep();
        body->tiedTo->HurrySleep();
    }
    for (const auto& body : bodies) body->Publish();
    return contacts;
}

void Simulation::Interpolate() {
    constexpr auto kStep = std::chrono::round<std::chrono::microseconds>(kPhysicsStep);
    // For a step of 20 ms and a game time of 50 ms, 10 ms remain and the share is 0.5.
    const float share = Seconds(Clock::GameTime() % kStep) / kPhysicsStep;
    for (const auto& body : bodies) {
        if (body->component.interpolates) body->Show(share);
    }
}

}  // namespace physics

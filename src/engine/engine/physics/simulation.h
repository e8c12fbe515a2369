#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace physics {

class ColliderIndex;
class FreeBody;
struct Shape;

/// A new touch, seen from the free body's collider.
struct Contact {
    Ref<Collider> collider;
    Collision collision;
};

/// Moves the rigid bodies that are live and not kinematic. Bullet's world holds only those and, for as long as one is
/// near, a stand-in for each other collider, so the work follows the number of things in motion, not the map's size.
class Simulation {
public:
    explicit Simulation(ColliderIndex& index);
    ~Simulation();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);
    bool IsAsleep(const RigidBody& body) const;
    /// How far a sweeping body flew in the last step; zero for any other.
    Vector3 LastSweep(const RigidBody& body) const;

    std::vector<Contact> Step();
    /// Shows the bodies that ask for it between their last two steps.
    void Interpolate();

private:
    struct Solver;
    struct StandIn;

    FreeBody* Find(const RigidBody& body) const;
    void JoinBodies();
    void PlaceStandIns();
    void PlaceStandIn(Collider& collider, const Shape& shape);
    std::vector<Contact> CollectContacts();
    void StopAtWalls(FreeBody& body);

    ColliderIndex& index;
    std::unique_ptr<Solver> solver;
    /// Ancestors come before their descendants, whose objects they carry along.
    std::vector<std::unique_ptr<FreeBody>> bodies;
    /// By the collider's serial number.
    std::map<std::uint64_t, std::unique_ptr<StandIn>> standIns;
};

}  // namespace physics

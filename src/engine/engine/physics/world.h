#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace physics {

class ColliderIndex;
class Simulation;

/// The process's physics. Each step it moves the free bodies, finds what is in the triggers, and tells the listeners.
class World {
public:
    World();
    ~World();

    ColliderIndex& Index() { return *index; }
    Simulation& Bodies() { return *simulation; }

    void Add(Collider& collider);
    void Remove(Collider& collider);

private:
    struct Inside {
        std::uint64_t serial;
        Ref<Collider> collider;
    };
    struct Trigger {
        Ref<Collider> collider;
        /// In the order of their creation, which their serials give even once they are gone.
        std::vector<Inside> inside;
    };
    struct Crossing {
        Ref<Collider> trigger;
        Ref<Collider> other;
        bool entered;
    };

    void Step();
    void FindCrossings(Trigger& trigger, std::vector<Crossing>& crossings);

    std::unique_ptr<ColliderIndex> index;
    std::unique_ptr<Simulation> simulation;
    /// Enabled since the last step, and perhaps set to be triggers only afterwards.
    std::vector<Ref<Collider>> newcomers;
    std::vector<Trigger> triggers;
};

World& TheWorld();

}  // namespace physics

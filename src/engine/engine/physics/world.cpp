/*
 * Drives physics from the frame loop and turns its results into calls on contact listeners. Add
 * and Remove file colliders in the index that queries and the simulation share, while a trigger
 * joins the trigger list only at the next Step. Step moves the bodies, lets FindCrossings compare
 * what each trigger holds now with what it held before, and only then tells listeners. Contacts
 * and crossings are complete lists of their own by that time, so a listener may enable or disable
 * colliders without upsetting a walk over the triggers.
 */
#include "engine/physics/world.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/simulation.h"
#include "engine/platform/log.h"
#include "engine/scene/frame_loop.h"

namespace physics {
namespace {

bool IsLive(const Ref<Collider>& collider) { return collider && collider->IsLive(); }

template <class Call>
void TellListeners(const Collider& collider, const Call& call) {
    // The try stands inside the loop, so a listener that throws is logged and the ones after it
    // still hear of the contact.
    for (const auto& listener : collider.Object().GetAll<ContactListener>()) {
        try {
            call(*listener);
        } catch (...) {
            Log::CurrentException("a contact of " + collider.Object().Path());
        }
    }
}

}  // namespace

World& TheWorld() {
    static World world;
    return world;
}

// The simulation holds on to the index, so the index must be made first and go last; the order of
// the two members in the class sees to both.
World::World() : index(std::make_unique<ColliderIndex>()), simulation(std::make_unique<Simulation>(*index)) {
    FrameLoop::EveryFrame(Phase::Physics, [this] { Step(); });
    // The last phase before the steps, for the frames that have none.
    FrameLoop::EveryFrame(Phase::Widgets, [this] { simulation->Interpolate(); });
}

World::~World() = default;

void World::Add(Collider& collider) {
    index->Add(collider);
    // Whether it is a trigger is not asked here but in Step. A collider that is gone again by then
    // is dropped there, so Remove need not search this list.
    newcomers.emplace_back(collider);
}

void World::Remove(Collider& collider) {
    index->Remove(collider);
    if (collider.isTrigger)
        std::erase_if(triggers, [&](const Trigger& trigger) { return trigger.collider == &collider; });
}

// Overlaps are collected afresh, and the difference from the last step's list becomes the exits
// and entries. Nothing is told to listeners here.
void World::FindCrossings(Trigger& trigger, std::vector<Crossing>& crossings) {
    const Collider& own = *trigger.collider;
    const LayerMask met = Physics::LayersMet(own.Object().Layer());
    // One that meets no layer, as a mark that only lines look for, has nothing to find and nothing to lose.
    if (met == 0 && trigger.inside.empty()) return;
    const Shape shape = own.WorldShape();
    // A flying trigger covers the whole stretch of its last step.
    std::optional<Capsule> stretch;
    // With a position of 10 and a flight of 3 along an axis, the capsule runs from 7 to 10, so
    // something thin at 8 is found though the shape has already passed it.
    if (const Vector3 flown = own.Body() ? simulation->LastSweep(*own.Body()) : kZero; flown != kZero) {
        stretch = Capsule{shape.position - flown, shape.position, shape.half.x};
    }
    std::vector<Inside> inside;
    // Growing by the length of the flight takes in the way back to its start, whichever direction
    // it came from.
    const Bounds bounds = stretch ? shape.Extent().Grown(Distance(stretch->a, stretch->b)) : shape.Extent();
    index->ForEachNear(bounds, met, [&](Collider& other, const Shape& otherShape) {
        // Triggers do not find each other or colliders of their own object, and at least one side
        // of a pair has to be a body.
        if (other.isTrigger || &other.Object() == &own.Object() || !(own.IsBody() || other.IsBody())) return;
        if (Overlap(shape, otherShape) || (stretch && Overlap(otherShape, *stretch)))
            inside.push_back({other.Serial(), other});
    });
    std::ranges::sort(inside, {}, &Inside::serial);

    // Both lists are in the order of serials, which no two colliders share: each is looked for in the other in a walk.
    const auto lacks = [](const std::vector<Inside>& list, auto& from, std::uint64_t serial) {
        // The search starts where the last one ended, which is right only while both lists are
        // sorted and serials are asked for in rising order.
        from = std::ranges::lower_bound(from, list.end(), serial, {}, &Inside::serial);
        return from == list.end() || from->serial != serial;
    };
    // With 2 and 5 inside before and 5 and 9 now, the first loop reports that 2 left and the
    // second that 9 entered; 5 is found both times and reported by neither.
    auto fromNow = inside.cbegin();
    for (const auto& [serial, other] : trigger.inside) {
        if (lacks(inside, fromNow, serial)) crossings.push_back({trigger.collider, other, false});
    }
    auto fromBefore = trigger.inside.cbegin();
    for (const auto& [serial, other] : inside) {
        if (lacks(trigger.inside, fromBefore, serial)) crossings.push_back({trigger.collider, other, true});
    }
    trigger.inside = std::move(inside);
}

void World::Step() {
    index->Refresh();
    // The list is emptied before the walk, so colliders that listeners add later in this step wait
    // for the next one. One that was added twice still gets a single trigger entry.
    for (const auto& collider : std::exchange(newcomers, {})) {
        if (!IsLive(collider) || !collider->isTrigger) continue;
        if (std::ranges::find(triggers, collider, &Trigger::collider) == triggers.end())
            triggers.push_back({collider, {}});
    }
    // Bodies move before the triggers are searched, so crossings are judged by the positions at
    // the end of the step.
    const std::vector<Contact> contacts = simulation->Step();
    std::vector<Crossing> crossings;
    // FindCrossings dereferences the trigger's collider, so dead ones must go first.
    std::erase_if(triggers, [](const Trigger& trigger) { return !IsLive(trigger.collider); });
    for (Trigger& trigger : triggers) FindCrossings(trigger, crossings);

    // A listener may switch off either side, which then hears nothing more.
    for (const Contact& contact : contacts) {
        if (!IsLive(contact.collider) || !IsLive(contact.collision.other)) continue;
        const Collision& collision = contact.collision;
        // The other side gets the same point and speed, but the normal turned round and the first
        // collider as its partner.
        const Collision mirrored{contact.collider, collision.point, -collision.normal, collision.speed};
        TellListeners(*contact.collider, [&](ContactListener& listener) { listener.OnCollisionEnter(collision); });
        if (IsLive(collision.other))
            TellListeners(*collision.other, [&](ContactListener& listener) { listener.OnCollisionEnter(mirrored); });
    }
    for (const Crossing& crossing : crossings) {
        // The lists were made before any listener ran, so both sides are checked again here. An
        // exit is therefore not told for a collider that is no longer live.
        if (!IsLive(crossing.trigger) || !IsLive(crossing.other)) continue;
        const auto hook = crossing.entered ? &ContactListener::OnTriggerEnter : &ContactListener::OnTriggerExit;
        TellListeners(*crossing.trigger, [&](ContactListener& listener) { (listener.*hook)(*crossing.other); });
        if (IsLive(crossing.other))
            TellListeners(*crossing.other, [&](ContactListener& listener) { (listener.*hook)(*crossing.trigger); });
    }
    simulation->Interpolate();
}

}  // namespace physics

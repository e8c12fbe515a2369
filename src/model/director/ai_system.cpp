/*
 * Gathers the way points when the map wakes and gives access to them and to the director, which
 * works only once `AISystem` has woken.
 */
#include "director/ai_system.h"

#include "engine/math/random.h"

void AIWayPoint::OnWake() { wayPointTrans = PlacesBelow(Object()); }

Vector3 AIWayPoint::RandomPosition() const {
    return wayPointTrans.at(Random::Range(0, static_cast<int>(wayPointTrans.size())))->Position();
}

void AISystem::OnWake() { aiSystemSript = this; }

AIMain& AISystem::Director() { return *aiSystemSript->aiMain; }

std::vector<Ref<SceneObject>> PlacesBelow(const SceneObject& parent) {
    std::vector<Ref<SceneObject>> places;
    for (const auto& child : parent.Children()) {
        // Passing over an object that is switched off leaves out everything below it too.
        if (!child->ActiveSelf()) continue;
        places.push_back(child);
        for (const auto& place : PlacesBelow(*child)) places.push_back(place);
    }
    return places;
}

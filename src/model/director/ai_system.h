#pragma once

#include <vector>

#include "engine/scene/component.h"

class AIMain;

/// The map's way points in route order: the objects below its own. 0 is the soldiers' start, 1 the zombies'.
class AIWayPoint : public Component {
public:
    std::vector<Ref<SceneObject>> wayPointTrans;

    Vector3 RandomPosition() const;

private:
    void OnWake() override;
};

/// Where everyone finds the AI director and the way points.
class AISystem : public Component {
public:
    static inline Ref<AISystem> aiSystemSript;

    // Set by the scene.
    Ref<AIMain> aiMain;
    Ref<AIWayPoint> aiWayPoint;

    // Those of the running match.
    static AIMain& Director();
    static const AIWayPoint& WayPoints() { return *aiSystemSript->aiWayPoint; }

private:
    void OnWake() override;
};

/// The objects below `parent` that are switched on, depth first: how a scene lists places in order.
std::vector<Ref<SceneObject>> PlacesBelow(const SceneObject& parent);

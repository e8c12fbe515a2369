#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Counts a tunnel's order of soldiers up to a hundred percent: the larger the order, the slower.
class TunnelControl : public Component {
public:
    /// Where the tunnel leads.
    Ref<SceneObject> targetPos;
    /// How many are ordered with each weapon of the registry.
    std::vector<int> buildings;
    int buildAmount = 0;
    int percent = 0;
    bool isBuilding = false;
    bool isAIControl = false;
    bool isAISoldier = true;

    void Building();
    void CancelBuild();

private:
    void OnStart() override;
    void BuildProgress();
};

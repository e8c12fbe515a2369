#pragma once

#include "engine/scene/component.h"

/// Below its graphics level, takes the shadows off its object's light, or deactivates an object without one; from the
/// start, and after each change of level.
class GraphicsLevelCtl : public Component {
public:
    int targetGraphics = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void FollowLevel();

    /// As the scene placed its light.
    bool castsShadows = false;
};

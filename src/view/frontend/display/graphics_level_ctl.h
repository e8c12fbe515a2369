#pragma once

#include "engine/scene/component.h"

/// Below its graphics level, takes the shadows off its object's light, or deactivates an object without one.
class GraphicsLevelCtl : public Component {
public:
    int targetGraphics = 0;

private:
    void OnStart() override;
};

#pragma once

#include "engine/scene/component.h"

class Light;

/// Flashes the light on its object for 0.2 s each time it is enabled, from its graphics level up.
class GunFireLightCtl : public Component {
public:
    int targetGraphics = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<Light> lightComponent;
};

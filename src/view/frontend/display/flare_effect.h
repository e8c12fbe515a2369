#pragma once

#include "engine/scene/component.h"

/// Keeps its object as far from the camera as it stood from the origin at first, like something in the sky.
class FlareEffect : public Component {
private:
    void OnStart() override { posOffset = Position(); }
    void OnFrame() override;

    Vector3 posOffset;
};

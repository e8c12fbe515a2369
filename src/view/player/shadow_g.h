#pragma once

#include "engine/scene/component.h"

/// On a client, reports to the host when the local soldier passes through a wall or hangs in the air.
class ShadowG : public Component {
private:
    void OnStep() override;

    /// Since the soldier was taken over, up to the end of its grace.
    Seconds timePast = 0s;
    Vector3 lastPos;
};

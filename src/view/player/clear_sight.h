#pragma once

#include "engine/scene/component.h"

/// On a soldier's body: fades what of the soldier, its gear and its weapon comes close to the camera, so that a
/// camera that a wall pushes into the soldier's head sees past it, not into it. An ally that stands between the camera
/// and the local player's own soldier, or beside the camera nearer to it than the own soldier, fades up to the own
/// soldier's distance, so that the player keeps sight of it.
class ClearSight : public Component {
public:
    /// Where a body starts to thin out before the eye.
    static constexpr float kNearFade = 0.5f;

private:
    void OnLateFrame() override;
    /// The fade that this soldier wants now.
    float Wanted() const;
    void Apply(float fade);

    float applied = -1;
};

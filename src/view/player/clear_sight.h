#pragma once

#include "engine/scene/component.h"

/// On a soldier's body: fades what of the soldier, its gear and its weapon comes close to the camera, so that a
/// camera that a wall pushes into the soldier's head sees past it, not into it. An ally that covers any of the local
/// player's own soldier in the picture, being nearer to the camera, or that reaches the lens itself, is thinned out
/// through and through; one beside the camera nearer to it than the own soldier fades up to the own soldier's distance.
/// So the player keeps sight of his soldier.
class ClearSight : public Component {
public:
    /// Where a body starts to thin out before the eye.
    static constexpr float kNearFade = 0.5f;
    /// The least share of an ally in the way that is thinned out, at its far side.
    static constexpr float kThinnedInTheWay = 0.75f;

    /// The share of a surface `distance` from the eye that a fade of `fade` thins out.
    static float Thinned(float fade, float distance);

private:
    void OnLateFrame() override;
    /// The fade that this soldier wants now.
    float Wanted() const;
    void Apply(float fade);

    float applied = -1;
};

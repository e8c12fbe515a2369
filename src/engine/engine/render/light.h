#pragma once

#include "engine/math/color.h"
#include "engine/render/drawable.h"

/// A point or spot light. The sun is part of the `Atmosphere`.
class Light : public Drawable {
public:
    enum class Type { Point, Spot };

    Type type = Type::Point;
    Color color{1, 1, 1, 1};
    /// At 1, what stands right next to it looks as in daylight. It falls to nothing at `range`.
    float intensity = 1;
    float range = 10;
    /// The full width in degrees of a spot's cone, about the object's forward axis.
    float spotAngle = 50;
    /// A lamp of the level: baked with the static meshes, free to draw, and as many as wanted. Of
    /// the others, the few that matter most to the view are used, and they shine through walls.
    bool isStatic = false;
    /// Whether static meshes stop a lamp's light.
    bool shadows = true;

    bool Submit(DrawList& list) override;
};

/// While enabled, moving things within a square about its object cast sun shadows, also at a
/// quality that otherwise gives them none.
class Projector : public Drawable {
public:
    /// Half the square's side, in metres.
    float orthographicSize = 18;

    bool Submit(DrawList& list) override;
};

#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/render/image.h"

class Light;
struct LevelGeometry;

/// The light that fills a level apart from the sun's, baked into a grid: how much of the sky each cell sees, and
/// what the lamps add. The level and everything that moves through it read the same grid.
struct LightVolume {
    /// `indoorLight` is the share of the sky's light that a cell keeps when it sees no sky.
    LightVolume(const LevelGeometry& level, std::span<const Light* const> lamps, const Bounds& region,
                float indoorLight, int maxSide);

    /// The cell that holds `point`, or the nearest.
    Pixel At(Vector3 point) const;

    Vector3 origin;
    float cellSize = 1;
    glm::ivec3 size{1};
    /// x runs fastest, then y. The colour is the root of the lamps' light over `kBrightestLight`; alpha is the sky's.
    std::vector<Pixel> cells;
};

/// A spot's cone: 1 inside, falling to 0 as the cosine from its axis falls to `edge`. A point light has no edge.
struct LightCone {
    explicit LightCone(const Light& light);

    Vector3 axis;
    float edge = -2;
    float sharpness = 1;
};

/// Colours are authored for display; light adds up in linear terms. The shaders use the same curve.
inline Vector3 ToLinear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

/// A one-colour drawing that stays sharp at any size, in a box of 24 by 24 units with y down.
///
/// It is written as layers separated by ';', painted in order. A layer starts with `fill`, `cut`
/// (erases an area), `line W` or `groove W` (erases a line of width W), followed by its path:
///   M x y, L x y ..., H x, V y, Q cx cy x y, C ax ay bx by x y, Z
///   O x y r (circle), R x y w h r (rounded box), A x y r from to (arc, degrees clockwise from +x)
class VectorArt {
public:
    static constexpr float kBox = 24;

    /// Throws `std::invalid_argument` on anything it cannot read.
    explicit VectorArt(std::string_view drawing);

    /// Coverage of `side` by `side` pixels, top row first.
    std::vector<std::uint8_t> Rasterize(int side) const;

    /// Never shared by two different drawings, so it can key a cache.
    std::uint32_t Id() const { return id; }

private:
    struct Layer {
        std::vector<std::vector<Vector2>> contours;
        /// 0 for an area.
        float lineWidth = 0;
        bool erases = false;

        /// Negative inside.
        float DistanceTo(Vector2 point) const;
    };

    std::vector<Layer> layers;
    std::uint32_t id;
};

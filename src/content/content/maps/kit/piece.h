#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/maps/kit/surface.h"
#include "content/maps/map_effects.h"
#include "engine/math/bounds.h"

namespace content {

/// A flat, convex face. Seen from the front its corners run clockwise, and a picture's start at the bottom left.
using Polygon = std::vector<Vector3>;

/// A fixed colour, or a shade of the tint that a piece is placed with.
struct Paint {
    std::optional<Color> fixed;
    float shade = 1;

    Color With(Color tint) const { return fixed.value_or(tint).Shaded(shade); }
};

/// What a collider stops.
enum class Barrier {
    /// Walking, sight and bullets.
    Wall,
    /// Only walking.
    Fence,
};

/// A thing of the kit, such as a car or three metres of wall. It stands on its origin and faces +Z.
struct Piece {
    struct Faces {
        /// Null for the surface of the tile that the piece is a wall of.
        const Surface* surface;
        Paint paint;
        std::vector<Polygon> polygons;
    };
    /// Each `frame` below takes the unit box that stands on the origin to its place in the piece.
    struct Box {
        Barrier barrier;
        Matrix4 frame;
    };
    struct Text {
        const Surface* surface;
        Paint paint;
        Matrix4 frame;
        /// Empty for the words that the piece is placed with.
        std::string words;
    };
    struct Lamp {
        Paint paint;
        Vector3 position;
        float range;
        float intensity;
    };
    struct Source {
        Plume plume;
        Vector3 position;
        float size;
    };
    struct Use {
        const Piece* piece;
        Matrix4 frame;
        std::optional<Color> tint;
    };

    std::string name;
    /// One of them is picked for each placement that names none.
    std::vector<Color> tints;
    /// Drawn for a room 4 m high, and stretched to the ceiling where a tile scatters it.
    bool stretches = false;
    /// A plain wall, on which things can hang.
    bool backs = false;

    std::vector<Faces> faces;
    std::vector<Box> boxes;
    std::vector<Text> texts;
    std::vector<Lamp> lamps;
    std::vector<Source> sources;
    std::vector<Use> uses;

    /// Around all faces, and around all colliders, the used pieces' included.
    Bounds seen;
    Bounds solid;
};

}  // namespace content

#pragma once

#include <cstdint>

#include "engine/render/image.h"
#include "engine/render/mesh.h"

/// The brightest glow or lamp light that can be stored. `kLampRange` in the shaders.
constexpr float kBrightestLight = 4;

/// A vertex as the shaders read it.
struct PackedVertex {
    explicit PackedVertex(const Vertex& vertex)
        : position(vertex.position),
          normalGlow{Signed(vertex.normal.x), Signed(vertex.normal.y), Signed(vertex.normal.z),
                     Signed(vertex.glow / kBrightestLight)},
          uv(vertex.uv),
          color(Pixel::From(vertex.color)),
          slot(vertex.bone) {}

    Vector3 position;
    std::int8_t normalGlow[4];
    Vector2 uv;
    Pixel color;
    /// The bone, or in the level's batches the texture layer.
    std::uint8_t slot;
    std::uint8_t gloss = 0;

private:
    static std::int8_t Signed(float value) {
        return static_cast<std::int8_t>(RoundToInt(std::clamp(value, -1.f, 1.f) * 127));
    }
};

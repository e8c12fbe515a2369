#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

struct Vertex {
    Vector3 position{0, 0, 0};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0, 0};
    /// As it should look on screen in daylight. Multiplies the material's colour and texture.
    Color color{1, 1, 1, 1};
    /// Index into `SkinnedMeshRenderer::bones`. Triangles that span two bones stretch.
    std::uint8_t bone = 0;
    /// Light of its own, 0 to 4: at 1 it shows its colour in the dark. For eyes, lamps, screens.
    float glow = 0;
};

/// Triangles. One faces the side that cross(b - a, c - a) points to, which on screen is the side
/// from which its corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// A shape that can be drawn. It may be made anywhere, also in a static and without a window: its
/// builder runs once, when the triangles are first needed. Renderers that share a mesh and a
/// material are drawn in one call.
class Mesh {
public:
    using Builder = std::function<MeshData()>;

    static MeshPtr Make(Builder builder);
    static MeshPtr FromData(MeshData data);

    /// A unit square in the XY plane that faces +Z. Its four corners have the uv (0, 0), (0, 1),
    /// (1, 0) and (1, 1), in that order.
    static MeshPtr Quad();
    /// A unit cube about the origin.
    static MeshPtr Cube();
    /// A ball of diameter 1 about the origin.
    static MeshPtr Sphere();

    explicit Mesh(Builder builder);

    /// Runs the builder if it has not run. Throws `std::out_of_range` for an index without a vertex.
    const MeshData& Data();
    const Bounds& LocalBounds();

private:
    Builder builder;
    MeshData data;
    Bounds bounds;
};

#pragma once

#include <span>

#include "engine/render/packed_vertex.h"
#include "engine/render/texture.h"

class MeshRenderer;

/// The static meshes of a scene, moved to world space and sorted into chunks that are each drawn with one call.
struct LevelGeometry {
    /// The triangles of a chunk are ordered from large objects to small, so a distant view draws only the first.
    struct Detail {
        /// Of the smallest object so far.
        float radius;
        std::uint32_t indexCount;
    };

    struct Chunk {
        Bounds bounds;
        bool cutout = false;
        bool castsShadow = true;
        std::uint32_t firstIndex = 0;
        std::vector<Detail> details;

        /// How many indices hold the objects of at least that radius.
        std::uint32_t IndexCount(float leastRadius = 0) const;
    };

    explicit LevelGeometry(std::span<const MeshRenderer* const> renderers);

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Chunk> chunks;
    /// By the vertices' layer. The first is empty, for surfaces without a texture.
    std::vector<TexturePtr> textures{nullptr};
    Bounds bounds;
};

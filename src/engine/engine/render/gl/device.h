#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/gl/programs.h"
#include "engine/render/packed_vertex.h"
#include "engine/render/renderer.h"

/// Triangles in the driver's memory.
struct GpuMesh {
    GpuMesh(const std::vector<PackedVertex>& vertices, const std::vector<std::uint32_t>& indices);

    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    std::uint32_t indexCount;
};

/// Textures of one size as the layers of an array, so that one draw call can use them all. An empty one is white.
GlTexture MakeTextureArray(std::span<const TexturePtr> layers, int size);

/// What the passes share: programs, the driver's copies of meshes and textures, and the count of what was drawn.
class Device {
public:
    /// Binds the mesh, which is uploaded when first used.
    const GpuMesh& Bind(const MeshPtr& mesh);
    /// Binds the texture as the albedo map. It is uploaded when first used and after each change.
    void Bind(const TexturePtr& texture);
    /// Frees the copies whose originals are gone.
    void Sweep();

    /// Draws from the bound mesh.
    void DrawIndexed(std::uint32_t first, std::uint32_t count, int instances = 1);
    void DrawArrays(std::size_t first, std::size_t count);
    /// One triangle over the whole target, for screen.vert.
    void DrawScreen();

    Programs programs;
    FrameStatistics statistics;

private:
    template <class Original, class Copy>
    struct Cached {
        /// Also keeps the original's address from being used again.
        std::weak_ptr<Original> original;
        Copy copy;
        unsigned revision = 0;
    };

    std::unordered_map<const Mesh*, Cached<Mesh, GpuMesh>> meshes;
    std::unordered_map<const Texture*, Cached<Texture, GlTexture>> textures;
    GlVertexArray noLayout;
};

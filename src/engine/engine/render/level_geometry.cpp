/*
 * Bakes static meshes into one array of world-space vertices and one of indices. Triangles are
 * first gathered in buckets by grid square, cutout and shadow casting, then sparse buckets are
 * merged, and each bucket that results becomes a chunk with an unbroken range of indices. Within a
 * chunk large objects come first, and its details record where each size ends, so that
 * `IndexCount` can shorten the draw without touching the indices.
 */
#include "engine/render/level_geometry.h"

#include <map>

#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kChunkSize = 24;
// A vertex stores its layer in one byte, so 255 is the highest there can be.
constexpr std::size_t kMaxLayers = 256;
/// A chunk is much like a draw call in cost, so one with fewer triangles joins its neighbours in a larger one.
constexpr std::size_t kFewTriangles = 160;
constexpr int kMergedChunkWidth = 4;

// The radius is that of the whole object, so that all its triangles are kept or left out together.
struct Triangle {
    std::uint32_t corners[3];
    float objectRadius;
};

// `merged` is part of the key because the cells of merged chunks are numbered on a coarser grid
// and would otherwise mix with small ones of the same numbers.
struct ChunkKey {
    bool cutout, castsShadow, merged;
    int x, z;
    auto operator<=>(const ChunkKey&) const = default;
};

using Buckets = std::map<ChunkKey, std::vector<Triangle>>;

std::uint8_t LayerOf(std::vector<TexturePtr>& textures, const TexturePtr& texture) {
    const auto layer = static_cast<std::size_t>(std::ranges::find(textures, texture) - textures.begin());
    // The array is full and the texture is not in it, so the surface is drawn as one without a
    // texture. A null texture finds layer 0 by itself.
    if (layer == kMaxLayers) return 0;
    if (layer == textures.size()) textures.push_back(texture);
    return static_cast<std::uint8_t>(layer);
}

/// Adds the renderer's front faces, or its back faces.
void AddSide(LevelGeometry& level, Buckets& buckets, const MeshRenderer& renderer, const Material& material,
             bool back) {
    const MeshData& mesh = renderer.mesh->Data();
    const Matrix4 matrix = renderer.Object().Matrix();
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(matrix))) * (back ? -1.f : 1.f);
    const std::uint8_t layer = LayerOf(level.textures, material.texture);
    const float emission = std::max({material.emission.r, material.emission.g, material.emission.b});

    // The mesh counts its vertices from 0, so its indices are moved past those already in the
    // level.
    const auto first = static_cast<std::uint32_t>(level.vertices.size());
    for (Vertex vertex : mesh.vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal = Normalized(turnNormal * vertex.normal);
        vertex.uv = vertex.uv * material.uvScale + material.uvOffset;
        vertex.color = vertex.color * material.color * renderer.tint;
        vertex.glow += material.unlit ? 1 : emission;
        PackedVertex& packed = level.vertices.emplace_back(vertex);
        packed.slot = layer;
        packed.gloss = static_cast<std::uint8_t>(Clamp01(material.gloss) * 255);
    }

    // Mirroring reverses the winding of a triangle, and so does showing its back. Either one swaps
    // the last two corners; both together cancel out.
    const int flip = (glm::determinant(matrix) < 0) != back;
    const float radius = renderer.detailRadius > 0 ? renderer.detailRadius : renderer.WorldBounds().Radius();
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Triangle triangle{
            {first + mesh.indices[i], first + mesh.indices[i + 1 + flip], first + mesh.indices[i + 2 - flip]}, radius};
        Vector3 center;
        for (const std::uint32_t corner : triangle.corners) center += level.vertices[corner].position / 3.f;
        // A triangle goes whole to the square that holds its centre, so a chunk may reach beyond
        // its square. Rounding is downwards: x = -5 falls in cell -1.
        buckets[{material.blend == Blend::Cutout, renderer.castShadows, false, FloorToInt(center.x / kChunkSize),
                 FloorToInt(center.z / kChunkSize)}]
            .push_back(triangle);
    }
}

Buckets MergeSparse(const Buckets& buckets) {
    Buckets merged;
    for (const auto& [key, triangles] : buckets) {
        // Integer division would round towards zero and put cells -3 to 3 in one group; rounding
        // down gives -4 to -1 and 0 to 3.
        const auto coarse = [](int cell) { return FloorToInt(1.f * cell / kMergedChunkWidth); };
        // Several sparse buckets can share a target, so triangles are appended. Cutout and shadow
        // casting stay in the key, as they apply to a chunk as a whole.
        auto& target = merged[triangles.size() >= kFewTriangles
                                  ? key
                                  : ChunkKey{key.cutout, key.castsShadow, true, coarse(key.x), coarse(key.z)}];
        target.insert(target.end(), triangles.begin(), triangles.end());
    }
    return merged;
}

}  // namespace

LevelGeometry::LevelGeometry(std::span<const MeshRenderer* const> renderers) {
    Buckets buckets;
    for (const MeshRenderer* renderer : renderers) {
        const Material& material = renderer->material ? *renderer->material : *Material::Plain();
        AddSide(*this, buckets, *renderer, material, false);
        if (material.doubleSided) AddSide(*this, buckets, *renderer, material, true);
    }

    for (auto& [key, triangles] : MergeSparse(buckets)) {
        // Stable, so objects of equal radius keep their order.
        std::ranges::stable_sort(triangles, std::greater{}, &Triangle::objectRadius);
        Chunk& chunk = chunks.emplace_back();
        chunk.cutout = key.cutout;
        chunk.castsShadow = key.castsShadow;
        chunk.firstIndex = static_cast<std::uint32_t>(indices.size());
        for (const Triangle& triangle : triangles) {
            for (const std::uint32_t corner : triangle.corners) {
                indices.push_back(corner);
                chunk.bounds.Add(vertices[corner].position);
            }
            // A new entry starts when the radius changes, and its count runs from the start of the
            // chunk. With 30 indices of radius 5 and 12 of radius 2, the entries are 5 with 30 and
            // 2 with 42.
            if (chunk.details.empty() || chunk.details.back().radius != triangle.objectRadius)
                chunk.details.push_back({triangle.objectRadius, 0});
            chunk.details.back().indexCount = static_cast<std::uint32_t>(indices.size()) - chunk.firstIndex;
        }
        bounds.Add(chunk.bounds);
    }
}

std::uint32_t LevelGeometry::Chunk::IndexCount(float leastRadius) const {
    // The search relies on the radii falling. With those entries, a least radius of 3 gives 30
    // indices, 1 gives 42, and 6 gives none.
    const auto end =
        std::ranges::partition_point(details, [=](const Detail& detail) { return detail.radius >= leastRadius; });
    return end == details.begin() ? 0 : std::prev(end)->indexCount;
}

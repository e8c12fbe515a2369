/*
 * Holds triangles that are built on demand. Make and FromData only store a builder; the first call
 * of Data or LocalBounds runs it, checks the indices and measures the bounds, and later calls
 * return the stored result. The quad, cube and sphere are each one shared mesh, so a change to one
 * would show wherever it is used.
 */
#include "engine/render/mesh.h"

#include <stdexcept>
#include <utility>

namespace {

/// A unit square at `center` that faces along `rotation`'s forward axis.
void AddSquare(MeshData& mesh, Vector3 center, Quaternion rotation) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector2& uv : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 0}, Vector2{1, 1}})
        mesh.vertices.push_back({center + rotation * Vector3(0.5f - uv.x, uv.y - 0.5f, 0), rotation * kForward, uv});
    // Unrotated, corners 0, 1 and 2 are (0.5, -0.5), (0.5, 0.5) and (-0.5, -0.5), so the cross
    // product points to +Z. Another order could turn the face round.
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(first + corner);
}

MeshData BuildSphere() {
    constexpr std::uint32_t kRings = 8, kSides = 14;
    MeshData mesh;
    for (std::uint32_t ring = 0; ring <= kRings; ++ring) {
        // The last side repeats the first one's positions with u 1 instead of 0, so the texture
        // does not run backwards across the seam.
        for (std::uint32_t side = 0; side <= kSides; ++side) {
            const Vector2 uv{1.f * side / kSides, 1.f * ring / kRings};
            const Vector3 normal = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * kForward;
            mesh.vertices.push_back({normal * 0.5f, normal, uv});
            // The last ring and side only close the cells before them.
            if (ring == kRings || side == kSides) continue;
            const std::uint32_t here = ring * (kSides + 1) + side, above = here + kSides + 1;
            mesh.indices.insert(mesh.indices.end(), {here, above, here + 1, here + 1, above, above + 1});
        }
    }
    return mesh;
}

}  // namespace

MeshPtr Mesh::Make(Builder builder) { return std::make_shared<Mesh>(std::move(builder)); }

MeshPtr Mesh::FromData(MeshData data) {
    // The lambda gives its data away, which works because a builder runs only once.
    return Make([data = std::move(data)]() mutable { return std::move(data); });
}

MeshPtr Mesh::Quad() {
    static const MeshPtr quad = Make([] {
        MeshData mesh;
        AddSquare(mesh, kZero, kNoRotation);
        return mesh;
    });
    return quad;
}

MeshPtr Mesh::Cube() {
    static const MeshPtr cube = Make([] {
        MeshData mesh;
        // Four turns make the sides and two tilts the ends. Faces share no vertices, so each keeps
        // its own normal.
        for (const Vector2& turn : {Vector2{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 0}, {-90, 0}}) {
            const Quaternion rotation = Euler(turn.x, turn.y, 0);
            AddSquare(mesh, rotation * kForward * 0.5f, rotation);
        }
        return mesh;
    });
    return cube;
}

MeshPtr Mesh::Sphere() {
    static const MeshPtr sphere = Make(BuildSphere);
    return sphere;
}

Mesh::Mesh(Builder builder) : builder(std::move(builder)) {}

const MeshData& Mesh::Data() {
    if (!builder) return data;
    // Taken first, so that a faulty mesh is reported once and then stays empty.
    MeshData built = std::exchange(builder, {})();
    for (const std::uint32_t index : built.indices)
        if (index >= built.vertices.size()) throw std::out_of_range("A mesh has an index without a vertex");
    // Drops an unfinished last triangle: 8 indices become 6.
    built.indices.resize(built.indices.size() / 3 * 3);
    data = std::move(built);
    for (const Vertex& vertex : data.vertices) bounds.Add(vertex.position);
    return data;
}

const Bounds& Mesh::LocalBounds() {
    // The bounds are filled only when Data runs the builder.
    Data();
    return bounds;
}

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/shape.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace physics {

/// A mesh collider's triangles in their own space, sorted for searching. It never changes, so any thread may read it.
class TriangleMesh {
public:
    /// Throws for a mesh without a triangle or with an index past its vertices.
    TriangleMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    ~TriangleMesh();

    using Visitor = std::function<void(const Triangle&)>;
    /// Both may also visit triangles that only come near.
    void ForEachIn(const Bounds& bounds, const Visitor& visit) const;
    /// Told of a triangle and its number, says how far along the sweep further ones are still of use: the sweep's
    /// length for all, and 0 for none. Triangles come in the order of the tree, not of their distance.
    using Reach = std::function<float(const Triangle&, int number)>;
    void ForEachAlong(const Sweep& sweep, const Reach& visit) const;

    /// Numbered from 0, in the order of the indices given.
    int Count() const { return static_cast<int>(indices.size() / 3); }
    Triangle At(int number) const;
    Bounds Extent() const;
    btBvhTriangleMeshShape& BulletShape() const { return *tree; }

private:
    template <class Visit>
    void WalkIn(const Bounds& bounds, const Visit& visit) const;

    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    std::unique_ptr<btTriangleIndexVertexArray> view;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    /// For each column of the tree's space, the branch at which a walk through bounds within it may begin.
    std::vector<int> columns;
};

}  // namespace physics

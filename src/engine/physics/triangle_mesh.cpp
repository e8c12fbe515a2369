/*
 * Answers which triangles of a fixed mesh lie in a box or along a swept sphere, with the help of
 * Bullet's quantized bounding tree. The constructor checks the indices, describes both arrays to
 * Bullet and builds the tree over them. Box queries and short sweeps use Bullet's own traversal
 * through a small adapter. Longer sweeps walk the tree's nodes here, so that the visitor's answers
 * can shorten the sweep on the way.
 */
#include "engine/physics/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/physics/bullet_math.h"

namespace physics {
namespace {

// Turns Bullet's callback into a call of the visitor. It holds only a reference, so the visitor
// must outlive it.
struct Relay : btTriangleCallback {
    explicit Relay(const TriangleMesh::Visitor& visit) : visit(visit) {}
    void processTriangle(btVector3* corners, int, int) override {
        visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }

    const TriangleMesh::Visitor& visit;
};

}  // namespace

TriangleMesh::TriangleMesh(std::vector<Vector3> points, std::vector<std::uint32_t> corners)
    : vertices(std::move(points)), indices(std::move(corners)) {
    // The size test comes first because `max_element` of an empty range gives the end, which must
    // not be read.
    if (indices.size() < 3 || *std::ranges::max_element(indices) >= vertices.size()) {
        throw std::invalid_argument("A mesh collider needs triangles whose corners are among its vertices");
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    // Bullet keeps these pointers and copies nothing, so neither vector may grow or be reassigned
    // while the tree is in use.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    view = std::make_unique<btTriangleIndexVertexArray>();
    view->addIndexedMesh(part);
    tree = std::make_unique<btBvhTriangleMeshShape>(view.get(), /*useQuantizedAabbCompression=*/true);
}

// Defaulted here, where the Bullet types are complete, as `unique_ptr` needs in order to delete
// them.
TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::ForEachIn(const Bounds& bounds, const Visitor& visit) const {
    Relay relay(visit);
    tree->processAllTriangles(&relay, ToBullet(bounds.low), ToBullet(bounds.high));
}

void TriangleMesh::ForEachAlong(const Sweep& sweep, const Reach& visit) const {
    // Most sweeps are probes for the ground, whose small bounds are quicker to test than a ray.
    constexpr float kShort = 2;
    if (sweep.length <= kShort) {
        // Bullet's traversal goes on to its end, so once the visitor wants nothing more, this flag
        // keeps further triangles from it.
        bool done = false;
        return ForEachIn(Bounds::Around(sweep.origin, sweep.origin + sweep.direction * sweep.length, sweep.radius),
                         [&](const Triangle& triangle) { done = done || visit(triangle) <= 0; });
    }
    // The tree's own walk along a ray cannot be cut short, so this one takes its place: it skips the branches beyond
    // what the visitor still wants, and stops once it wants nothing.
    constexpr float kSlack = 1e-3f;
    btQuantizedBvh& bvh = *tree->getOptimizedBvh();
    const Vector3 end = sweep.origin + sweep.direction * sweep.length;
    const btVector3 reach(sweep.radius, sweep.radius, sweep.radius), from = ToBullet(sweep.origin);
    std::array<unsigned short, 3> queryLow{}, queryHigh{};
    // The sweep's box, widened by the radius, in the tree's integer coordinates. The last argument
    // rounds the low corner down and the high corner up, so rounding cannot lose a triangle.
    bvh.quantizeWithClamp(queryLow.data(), ToBullet(glm::min(sweep.origin, end)) - reach, 0);
    bvh.quantizeWithClamp(queryHigh.data(), ToBullet(glm::max(sweep.origin, end)) + reach, 1);
    btVector3 inverse;
    std::array<unsigned, 3> sign{};
    for (int axis = 0; axis < 3; ++axis) {
        // The direction (0, -1, 0) gives the inverses (BT_LARGE_FLOAT, -1, BT_LARGE_FLOAT) and the
        // signs (0, 1, 0). A sign of 1 means that the ray meets the box's high side first on that
        // axis.
        inverse[axis] = sweep.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / sweep.direction[axis];
        sign[axis] = inverse[axis] < 0 ? 1 : 0;
    }
    float length = sweep.length;
    const btQuantizedBvhNode* node = &bvh.getQuantizedNodeArray()[0];
    // Nodes lie in depth-first order, and an inner node's escape index is the size of its subtree;
    // the root's is therefore the count of all nodes. A leaf holds a triangle index instead, so a
    // root that is a leaf counts as one.
    const btQuantizedBvhNode* const last = node + (node->isLeafNode() ? 1 : node->getEscapeIndex());
    while (node < last) {
        bool passes = false;
        if (testQuantizedAabbAgainstQuantizedAabb(queryLow.data(), queryHigh.data(), node->m_quantizedAabbMin,
                                                  node->m_quantizedAabbMax) != 0) {
            // Growing the node's box by the radius lets a plain ray stand for the sphere. The box
            // is generous at its corners, so the visitor still has to test the triangle itself.
            const std::array bounds{bvh.unQuantize(node->m_quantizedAabbMin) - reach,
                                    bvh.unQuantize(node->m_quantizedAabbMax) + reach};
            btScalar enter = 0;
            passes = btRayAabb2(from, inverse, sign.data(), bounds.data(), enter, 0, length + kSlack);
        }
        if (!node->isLeafNode()) {
            // A hit goes on to the first child, which is the next node. A miss jumps over the
            // subtree: from node 4 with an escape index of 7 to node 11.
            node += passes ? 1 : node->getEscapeIndex();
            continue;
        }
        if (passes) {
            const std::uint32_t* corner = &indices[3 * static_cast<std::size_t>(node->getTriangleIndex())];
            // The answer is how far the sweep still matters, and it can only shrink: from 10, the
            // answers 4 and then 6 leave 4.
            length = std::min(length, visit({vertices[corner[0]], vertices[corner[1]], vertices[corner[2]]}));
            if (length <= 0) return;
        }
        ++node;
    }
}

Bounds TriangleMesh::Extent() const {
    return {FromBullet(tree->getLocalAabbMin()), FromBullet(tree->getLocalAabbMax())};
}

}  // namespace physics

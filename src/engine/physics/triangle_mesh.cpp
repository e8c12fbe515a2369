#include "engine/physics/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <stdexcept>

#include "engine/physics/bullet_math.h"

namespace physics {
namespace {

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
    if (indices.size() < 3 || *std::ranges::max_element(indices) >= vertices.size()) {
        throw std::invalid_argument("A mesh collider needs triangles whose corners are among its vertices");
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    part.m_vertexStride = sizeof(Vector3);
    view = std::make_unique<btTriangleIndexVertexArray>();
    view->addIndexedMesh(part);
    tree = std::make_unique<btBvhTriangleMeshShape>(view.get(), /*useQuantizedAabbCompression=*/true);
}

TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::ForEachIn(const Bounds& bounds, const Visitor& visit) const {
    Relay relay(visit);
    tree->processAllTriangles(&relay, ToBullet(bounds.low), ToBullet(bounds.high));
}

void TriangleMesh::ForEachAlong(const Sweep& sweep, const Visitor& visit) const {
    // Most sweeps are probes for the ground, whose small bounds are quicker to test than a ray.
    constexpr float kShort = 2;
    if (sweep.length <= kShort)
        return ForEachIn(Bounds::Around(sweep.origin, sweep.origin + sweep.direction * sweep.length, sweep.radius),
                         visit);
    Relay relay(visit);
    const Vector3 reach(sweep.radius);
    tree->performConvexcast(&relay, ToBullet(sweep.origin), ToBullet(sweep.origin + sweep.direction * sweep.length),
                            ToBullet(-reach), ToBullet(reach));
}

Bounds TriangleMesh::Extent() const {
    return {FromBullet(tree->getLocalAabbMin()), FromBullet(tree->getLocalAabbMax())};
}

}  // namespace physics

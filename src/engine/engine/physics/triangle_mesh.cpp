#include "engine/physics/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "engine/physics/bullet_math.h"

namespace physics {
namespace {

using Corner = std::array<unsigned short, 3>;

/// The tree's space is cut into this many columns a side, each 2 to this power of its units wide and as tall as it.
constexpr int kColumnShift = 10;
constexpr int kColumns = (std::numeric_limits<unsigned short>::max() >> kColumnShift) + 1;

const btQuantizedBvhNode* NodesOf(btQuantizedBvh& bvh) { return &bvh.getQuantizedNodeArray()[0]; }

/// Where the walk through a branch ends.
int EndOf(const btQuantizedBvhNode* nodes, int branch) {
    return branch + (nodes[branch].isLeafNode() ? 1 : nodes[branch].getEscapeIndex());
}

bool Meets(const Corner& low, const Corner& high, const btQuantizedBvhNode& node) {
    return testQuantizedAabbAgainstQuantizedAabb(low.data(), high.data(), node.m_quantizedAabbMin,
                                                 node.m_quantizedAabbMax) != 0;
}

/// Of columns from `x` and `z` on, less `less` units, from the floor of the tree's space or up to its ceiling.
Corner ColumnCorner(int x, int z, int less) {
    const auto at = [less](int column) { return static_cast<unsigned short>((column << kColumnShift) - less); };
    return {at(x), less == 0 ? std::uint16_t{0} : std::numeric_limits<unsigned short>::max(), at(z)};
}

/// The tree's nodes lie in the order of a walk through it, and each branch knows where the next one begins. The walk
/// through `branch` enters the branches that `enters` accepts, and goes on while `visit` wants more.
template <class Enters, class Visit>
void Walk(btQuantizedBvh& bvh, int branch, const Corner& low, const Corner& high, const Enters& enters,
          const Visit& visit) {
    const btQuantizedBvhNode* node = NodesOf(bvh) + branch;
    const btQuantizedBvhNode* const last = NodesOf(bvh) + EndOf(NodesOf(bvh), branch);
    while (node < last) {
        const bool entered = Meets(low, high, *node) && enters(*node);
        if (!node->isLeafNode()) {
            node += entered ? 1 : node->getEscapeIndex();
            continue;
        }
        if (entered && !visit(node->getTriangleIndex())) return;
        ++node;
    }
}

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
    // A column's branch is the deepest whose other branches all lie apart from it.
    const btQuantizedBvhNode* nodes = NodesOf(*tree->getOptimizedBvh());
    if (nodes[0].isLeafNode()) return;
    columns.resize(static_cast<std::size_t>(kColumns) * kColumns);
    for (int x = 0; x < kColumns; ++x) {
        for (int z = 0; z < kColumns; ++z) {
            const auto low = ColumnCorner(x, z, 0), high = ColumnCorner(x + 1, z + 1, 1);
            int branch = 0;
            while (!nodes[branch].isLeafNode()) {
                const int first = branch + 1, second = EndOf(nodes, first);
                const bool inFirst = Meets(low, high, nodes[first]), inSecond = Meets(low, high, nodes[second]);
                if (inFirst == inSecond) break;
                branch = inFirst ? first : second;
            }
            columns[static_cast<std::size_t>(x) * kColumns + z] = branch;
        }
    }
}

TriangleMesh::~TriangleMesh() = default;

Triangle TriangleMesh::At(int number) const {
    const std::uint32_t* corner = &indices[3 * static_cast<std::size_t>(number)];
    return {vertices[corner[0]], vertices[corner[1]], vertices[corner[2]]};
}

template <class Visit>
void TriangleMesh::WalkIn(const Bounds& bounds, const Visit& visit) const {
    btQuantizedBvh& bvh = *tree->getOptimizedBvh();
    Corner low{}, high{};
    bvh.quantizeWithClamp(low.data(), ToBullet(bounds.low), 0);
    bvh.quantizeWithClamp(high.data(), ToBullet(bounds.high), 1);
    // Bounds within one column meet only leaves of its branch, and every branch above it holds them.
    const int x = low[0] >> kColumnShift, z = low[2] >> kColumnShift;
    const bool oneColumn = !columns.empty() && x == high[0] >> kColumnShift && z == high[2] >> kColumnShift;
    const int branch = oneColumn ? columns[static_cast<std::size_t>(x) * kColumns + z] : 0;
    Walk(
        bvh, branch, low, high, [](const btQuantizedBvhNode&) { return true; }, visit);
}

void TriangleMesh::ForEachIn(const Bounds& bounds, const Visitor& visit) const {
    WalkIn(bounds, [&](int triangle) {
        visit(At(triangle));
        return true;
    });
}

void TriangleMesh::ForEachAlong(const Sweep& sweep, const Reach& visit) const {
    // Most sweeps are probes for the ground, whose small bounds are quicker to test than a ray.
    constexpr float kShort = 2;
    if (sweep.length <= kShort) {
        return WalkIn(Bounds::Around(sweep.origin, sweep.origin + sweep.direction * sweep.length, sweep.radius),
                      [&](int triangle) { return visit(At(triangle), triangle) > 0; });
    }
    // Branches are tested in the tree's own units, so that the sweep is scaled once rather than each branch. They are
    // widened a little, so that a hit that a triangle's generous edge allows is not skipped.
    constexpr float kAlmostZero = 1e-12f, kSlack = 1e-2f;
    btQuantizedBvh& bvh = *tree->getOptimizedBvh();
    // A unit is measured across the whole tree: far from the origin, one alone would be mostly rounding.
    constexpr float kUnits = std::numeric_limits<unsigned short>::max();
    const Corner zero{0, 0, 0}, most{0xffff, 0xffff, 0xffff};
    const Vector3 origin = FromBullet(bvh.unQuantize(zero.data())),
                  unit = (FromBullet(bvh.unQuantize(most.data())) - origin) / kUnits;
    const Vector3 end = sweep.origin + sweep.direction * sweep.length, reach(sweep.radius + kSlack);
    Corner low{}, high{};
    bvh.quantizeWithClamp(low.data(), ToBullet(glm::min(sweep.origin, end) - reach), 0);
    bvh.quantizeWithClamp(high.data(), ToBullet(glm::max(sweep.origin, end) + reach), 1);
    const Vector3 fromLow = (sweep.origin + reach - origin) / unit, fromHigh = (sweep.origin - reach - origin) / unit;
    Vector3 perUnit;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = std::abs(sweep.direction[axis]) < kAlmostZero ? kAlmostZero : sweep.direction[axis];
        perUnit[axis] = unit[axis] / along;
    }
    float length = sweep.length;
    const auto enters = [&](const btQuantizedBvhNode& node) {
        const auto& l = node.m_quantizedAabbMin;
        const auto& h = node.m_quantizedAabbMax;
        const Vector3 a = (Vector3(l[0], l[1], l[2]) - fromLow) * perUnit,
                      b = (Vector3(h[0], h[1], h[2]) - fromHigh) * perUnit;
        const Vector3 in = glm::min(a, b), out = glm::max(a, b);
        return std::max(std::max(in.x, in.y), std::max(in.z, 0.0f)) <=
               std::min(std::min(out.x, out.y), std::min(out.z, length + kSlack));
    };
    Walk(bvh, 0, low, high, enters, [&](int triangle) {
        length = std::min(length, visit(At(triangle), triangle));
        return length > 0;
    });
}

Bounds TriangleMesh::Extent() const {
    return {FromBullet(tree->getLocalAabbMin()), FromBullet(tree->getLocalAabbMax())};
}

}  // namespace physics

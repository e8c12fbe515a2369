// Every solid here is convex, and so is the distance to it along any line. That lets one pair of searches serve boxes,
// capsules and triangles alike, each of which only has to say how far a point is from it.

#include "engine/physics/shape.h"

#include <limits>
#include <span>

#include "engine/physics/triangle_mesh.h"

namespace physics {
namespace {

constexpr float kTouching = 1e-3f;
constexpr float kTiny = 1e-6f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// From a solid's surface to a point; negative inside.
struct Gap {
    float distance;
    Vector3 normal;
};

// Below kTiny the offset has no usable direction, so kUp is taken and callers still get a unit
// normal.
Gap GapAlong(Vector3 offset) {
    const float length = Length(offset);
    return {length, length > kTiny ? offset / length : kUp};
}

// The share is clamped to the segment's ends: from (0,0,0) to (4,0,0), the point (6,1,0) gives 24
// / 16 = 1.5, so b. Ends that nearly coincide return a, which avoids a division by zero.
Vector3 NearestOnSegment(Vector3 a, Vector3 b, Vector3 point) {
    const float squared = SquaredLength(b - a);
    return squared > kTiny ? a + (b - a) * Clamp01(Dot(point - a, b - a) / squared) : a;
}

Gap GapTo(const Capsule& capsule, Vector3 point) {
    Gap gap = GapAlong(point - NearestOnSegment(capsule.a, capsule.b, point));
    gap.distance -= capsule.radius;
    return gap;
}

Gap GapTo(const Shape& box, Vector3 point) {
    // In the box's own space, beyond is how far the point lies past the face on each axis. The
    // largest value decides: if it is not positive, the point is inside and this is the nearest
    // face.
    const Vector3 local = Inverse(box.rotation) * (point - box.position);
    const Vector3 beyond = glm::abs(local) - box.half;
    const int axis = beyond.x > beyond.y ? (beyond.x > beyond.z ? 0 : 2) : (beyond.y > beyond.z ? 1 : 2);
    Gap gap{beyond[axis], kZero};
    if (gap.distance > kTiny) {
        // Clamping finds the box's nearest point: with half sizes of 1, a point at (4,5,0) clamps
        // to (1,1,0), leaving an offset of (3,4,0) and a gap of 5.
        gap = GapAlong(local - glm::clamp(local, -box.half, box.half));
    } else {
        gap.normal[axis] = local[axis] < 0 ? -1 : 1;
    }
    return {gap.distance, box.rotation * gap.normal};
}

Gap GapTo(const Triangle& triangle, Vector3 point) {
    // A triangle has no inside, so this gap is never negative. A zero normal leaves no face to
    // measure, and then all three edges are compared.
    const Vector3 normal = Normalized(Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    Gap nearestEdge{kInfinity, kUp};
    bool overFace = normal != kZero;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vector3 a = triangle[i], b = triangle[(i + 1) % 3];
        // The point lies on the inner side of this edge; passing all three tests means that it is
        // over the face.
        if (normal != kZero && Dot(Cross(b - a, point - a), normal) >= 0) continue;
        overFace = false;
        const Gap gap = GapAlong(point - NearestOnSegment(a, b, point));
        if (gap.distance < nearestEdge.distance) nearestEdge = gap;
    }
    if (!overFace) return nearestEdge;
    const float height = Dot(point - triangle[0], normal);
    return {std::abs(height), height < 0 ? -normal : normal};
}

/// Newton's method, which never oversteps on a convex distance.
template <class Solid>
std::optional<Impact> Approach(const Solid& solid, const Sweep& sweep) {
    constexpr int kMostSteps = 32;
    float travelled = 0;
    for (int step = 0; step < kMostSteps; ++step) {
        const Gap gap = GapTo(solid, sweep.origin + sweep.direction * travelled);
        const float clearance = gap.distance - sweep.radius;
        const float closing = -Dot(gap.normal, sweep.direction);
        // At the start, an overlap or a direction that leads no nearer gives no hit, so something
        // already touching can slide along or leave.
        if (step == 0 && (clearance < 0 || closing <= kTiny)) return std::nullopt;
        if (clearance < kTouching) return Impact{travelled, gap.normal};
        // On a convex distance, a gap that no longer shrinks will not shrink later, so the rest of
        // the way is a miss.
        if (closing <= kTiny) return std::nullopt;
        // Reaches a flat surface at once: a radius of 1 starting 5 from a wall, head on, goes 4
        // and touches. With closing at 0.5 it goes 8.
        travelled += clearance / closing;
        if (travelled > sweep.length) return std::nullopt;
    }
    // Running out of steps counts as a miss.
    return std::nullopt;
}

/// The least gap along the capsule's segment, by bisecting on the gap's slope.
template <class Solid>
Gap LeastGap(const Solid& solid, const Capsule& capsule) {
    constexpr int kHalvings = 12;
    const Vector3 along = capsule.b - capsule.a;
    Gap gap = GapTo(solid, capsule.a);
    // If the gap does not shrink from a towards b, a is nearest; if it still shrinks at b, b is. A
    // sphere's segment is zero, so it stops at this test.
    if (Dot(gap.normal, along) < 0) {
        float low = 0, high = 1;
        gap = GapTo(solid, capsule.b);
        const bool leastAtEnd = Dot(gap.normal, along) <= 0;
        // Twelve halvings narrow the place to 1/4096 of the segment.
        for (int i = 0; i < kHalvings && !leastAtEnd; ++i) {
            const float middle = (low + high) / 2;
            gap = GapTo(solid, capsule.a + along * middle);
            (Dot(gap.normal, along) < 0 ? low : high) = middle;
        }
    }
    gap.distance -= capsule.radius;
    return gap;
}

std::optional<Impact> RayAtBox(const Shape& box, const Sweep& ray) {
    const Quaternion toLocal = Inverse(box.rotation);
    const Vector3 origin = toLocal * (ray.origin - box.position), direction = toLocal * ray.direction;
    // The ray is inside between the last near face it crosses and the first far one. Starting
    // leave at the ray's length makes a box beyond its end a miss.
    float enter = -kInfinity, leave = ray.length;
    Vector3 normal = kZero;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < kTiny) {
            if (std::abs(origin[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        // With a half size of 1, an origin at x = -5 and direction +X, side is -1, near is (-1 +
        // 5) / 1 = 4 and the far face is at 6.
        const float side = direction[axis] > 0 ? -1 : 1;
        const float near = (side * box.half[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (-side * box.half[axis] - origin[axis]) / direction[axis]);
        if (near <= enter) continue;
        enter = near;
        normal = kZero;
        normal[axis] = side;
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return Impact{enter, box.rotation * normal};
}

std::optional<Impact> RayAtTriangle(const Triangle& triangle, const Sweep& ray) {
    // Slightly generous, so that no ray slips between two triangles.
    constexpr float kSeam = 1e-4f;
    const Vector3 first = triangle[1] - triangle[0], second = triangle[2] - triangle[0];
    const Vector3 across = Cross(ray.direction, second);
    const float facing = Dot(first, across);
    if (std::abs(facing) < kTiny) return std::nullopt;
    const Vector3 offset = ray.origin - triangle[0], lever = Cross(offset, first);
    const float u = Dot(offset, across) / facing, v = Dot(ray.direction, lever) / facing;
    const float distance = Dot(second, lever) / facing;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || distance < kTouching || distance > ray.length)
        return std::nullopt;
    // Triangles are met from both sides: the sign of facing turns the normal against the ray.
    return Impact{distance, Normalized(Cross(first, second)) * (facing > 0 ? 1.0f : -1.0f)};
}

std::optional<Impact> AtTriangle(const Triangle& triangle, const Sweep& along) {
    return along.radius > 0 ? Approach(triangle, along) : RayAtTriangle(triangle, along);
}

std::optional<Impact> CastAtMesh(const Shape& shape, const Sweep& sweep, bool anyWillDo) {
    // Held by one reference, which the visitor keeps without taking memory for it.
    struct {
        const Sweep along;
        bool anyWillDo;
        std::optional<Impact> nearest;
    } search{IntoMesh(shape, sweep), anyWillDo, std::nullopt};
    shape.mesh->ForEachAlong(search.along, [&search](const Triangle& triangle, int number) {
        const Sweep& along = search.along;
        std::optional<Impact>& nearest = search.nearest;
        const auto impact = AtTriangle(triangle, along);
        if (impact && (!nearest || impact->distance < nearest->distance)) {
            nearest = impact;
            nearest->triangle = number;
        }
        // The visitor answers with how far hits still matter: the full length until one is found,
        // then the nearest distance, or 0 when any hit will do.
        if (!nearest) return along.length;
        return search.anyWillDo ? 0.0f : nearest->distance;
    });
    if (search.nearest) search.nearest->normal = shape.rotation * search.nearest->normal;
    return search.nearest;
}

using Edges = std::array<Vector3, 3>;

Edges EdgesOf(const Shape& box) { return {box.rotation * kRight, box.rotation * kUp, box.rotation * kForward}; }

/// Whether a plane parts the box from a convex hull. Such a plane runs along two of their edges, if there is one.
bool Apart(const Shape& box, std::span<const Vector3> hull, const Edges& hullEdges) {
    const Edges own = EdgesOf(box);
    const std::array edges{own[0], own[1], own[2], hullEdges[0], hullEdges[1], hullEdges[2]};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        // Six edges make 15 pairs. Pairs within one hull give its face normals, the nine mixed
        // pairs the planes along an edge of each.
        for (std::size_t j = 0; j < i; ++j) {
            const Vector3 axis = Normalized(Cross(edges[i], edges[j]));
            // The box spans -reach to reach around its centre: for half sizes (1, 2, 3) and its
            // own Y axis, reach is 2.
            const float reach = Dot(glm::abs(Inverse(box.rotation) * axis), box.half);
            float low = kInfinity, high = -kInfinity;
            for (const Vector3& corner : hull) {
                low = std::min(low, Dot(corner - box.position, axis));
                high = std::max(high, Dot(corner - box.position, axis));
            }
            // Hulls that just touch are not apart. Parallel edges whose axis comes out zero give 0
            // for all three values and part nothing.
            if (low > reach || high < -reach) return true;
        }
    }
    return false;
}

bool BoxOverlapsMesh(Shape box, const Shape& mesh) {
    box.position = Inverse(mesh.rotation) * (box.position - mesh.position);
    box.rotation = Inverse(mesh.rotation) * box.rotation;
    bool found = false;
    mesh.mesh->ForEachIn(box.Extent(), [&](const Triangle& t) {
        found = found || !Apart(box, t, {t[1] - t[0], t[2] - t[1], t[0] - t[2]});
    });
    return found;
}

}  // namespace

Capsule Shape::AsCapsule() const {
    const Vector3 up = rotation * Vector3(0, half.y, 0);
    return {position - up, position + up, half.x};
}

Bounds Shape::Extent() const {
    if (kind == Kind::Capsule) return AsCapsule().Extent();
    Vector3 middle = position, size = half;
    if (kind == Kind::Mesh) {
        const Bounds local = mesh->Extent();
        // A mesh need not be centred on its position, so the middle of its local bounds is turned
        // along with it.
        middle += rotation * ((local.low + local.high) / 2.0f);
        size = (local.high - local.low) / 2.0f;
    }
    const Edges edges = EdgesOf(*this);
    const Vector3 reach = glm::abs(edges[0]) * size.x + glm::abs(edges[1]) * size.y + glm::abs(edges[2]) * size.z;
    return {middle - reach, middle + reach};
}

std::array<Vector3, 8> Shape::Corners() const {
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = position + rotation * (half * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    }
    return corners;
}

std::optional<Impact> Cast(const Shape& shape, const Sweep& sweep, bool anyWillDo) {
    if (shape.kind == Shape::Kind::Capsule) return Approach(shape.AsCapsule(), sweep);
    if (shape.kind == Shape::Kind::Mesh) return CastAtMesh(shape, sweep, anyWillDo);
    return sweep.radius > 0 ? Approach(shape, sweep) : RayAtBox(shape, sweep);
}

Sweep IntoMesh(const Shape& mesh, Sweep sweep) {
    const Quaternion toLocal = Inverse(mesh.rotation);
    sweep.origin = toLocal * (sweep.origin - mesh.position);
    sweep.direction = toLocal * sweep.direction;
    return sweep;
}

std::optional<Impact> CastAtTriangle(const Shape& mesh, int number, const Sweep& local) {
    // The kind is tested first because mesh may be null for other shapes.
    if (mesh.kind != Shape::Kind::Mesh || number < 0 || number >= mesh.mesh->Count()) return std::nullopt;
    auto impact = AtTriangle(mesh.mesh->At(number), local);
    if (!impact) return std::nullopt;
    impact->normal = mesh.rotation * impact->normal;
    impact->triangle = number;
    return impact;
}

void ForEachPenetration(const Shape& shape, const Capsule& capsule, const std::function<void(Vector3, float)>& visit) {
    if (shape.kind != Shape::Kind::Mesh) {
        const Gap gap =
            shape.kind == Shape::Kind::Box ? LeastGap(shape, capsule) : LeastGap(shape.AsCapsule(), capsule);
        if (gap.distance <= 0) visit(gap.normal, -gap.distance);
        return;
    }
    const Quaternion toLocal = Inverse(shape.rotation);
    const Capsule local{toLocal * (capsule.a - shape.position), toLocal * (capsule.b - shape.position), capsule.radius};
    // Each triangle met gets its own visit. Its gap is not negative before the radius is taken
    // off, so no depth here exceeds the capsule's radius.
    shape.mesh->ForEachIn(local.Extent(), [&](const Triangle& triangle) {
        const Gap gap = LeastGap(triangle, local);
        if (gap.distance <= 0) visit(shape.rotation * gap.normal, -gap.distance);
    });
}

bool Overlap(const Shape& shape, const Capsule& capsule) {
    if (shape.kind == Shape::Kind::Box) return LeastGap(shape, capsule).distance <= 0;
    if (shape.kind == Shape::Kind::Capsule) return LeastGap(shape.AsCapsule(), capsule).distance <= 0;
    bool found = false;
    ForEachPenetration(shape, capsule, [&](Vector3, float) { found = true; });
    return found;
}

bool Overlap(const Shape& first, const Shape& second) {
    // Puts the kinds in the order Capsule, Box, Mesh, so the lines below see each pair one way
    // round. Equal kinds are not swapped, which ends the recursion.
    if (first.kind > second.kind) return Overlap(second, first);
    if (first.kind == Shape::Kind::Capsule) return Overlap(second, first.AsCapsule());
    if (first.kind == Shape::Kind::Mesh) return false;
    return second.kind == Shape::Kind::Mesh ? BoxOverlapsMesh(first, second)
                                            : !Apart(first, second.Corners(), EdgesOf(second));
}

}  // namespace physics

#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/math/vector.h"

namespace physics {

class TriangleMesh;

using Triangle = std::array<Vector3, 3>;

/// A box along the axes.
struct Bounds {
    Vector3 low;
    Vector3 high;

    static Bounds Around(Vector3 a, Vector3 b, float margin) {
        return {glm::min(a, b) - margin, glm::max(a, b) + margin};
    }
    Bounds Grown(float margin) const { return {low - margin, high + margin}; }
    bool Meets(const Bounds& other) const {
        return low.x <= other.high.x && high.x >= other.low.x && low.z <= other.high.z && high.z >= other.low.z &&
               low.y <= other.high.y && high.y >= other.low.y;
    }
};

/// All points within `radius` of a line segment; a sphere when the ends are equal.
struct Capsule {
    Vector3 a;
    Vector3 b;
    float radius;

    Bounds Extent() const { return Bounds::Around(a, b, radius); }
};

/// A collider's volume in the world.
struct Shape {
    enum class Kind { Capsule, Box, Mesh };

    Kind kind;
    Vector3 position;
    Quaternion rotation;
    /// A box's half sizes. A capsule's radius is in x and z, and half of its segment, which runs along Y, in y.
    Vector3 half;
    const TriangleMesh* mesh = nullptr;

    Capsule AsCapsule() const;
    Bounds Extent() const;
    /// Of a box; bits 0, 1 and 2 of the index choose the upper side in X, Y and Z.
    std::array<Vector3, 8> Corners() const;
};

/// A sphere, or a point when its radius is 0, on its way along a line.
struct Sweep {
    Vector3 origin;
    Vector3 direction;  ///< Of unit length.
    float length;
    float radius = 0;
};

struct Impact {
    float distance;
    Vector3 normal;
    /// Of a mesh, the number of the triangle met; otherwise -1.
    int triangle = -1;
};

/// Nothing when the sweep misses or starts inside. Where `anyWillDo`, a mesh may give a hit farther than its nearest.
std::optional<Impact> Cast(const Shape& shape, const Sweep& sweep, bool anyWillDo = false);
/// The sweep in a mesh's own space.
Sweep IntoMesh(const Shape& mesh, Sweep sweep);
/// As `Cast`, for one triangle of a mesh, by its number, and a sweep in the mesh's own space; nothing for a number
/// that the mesh has not, or another shape.
std::optional<Impact> CastAtTriangle(const Shape& mesh, int number, const Sweep& local);

/// Tells of each place where the capsule is in the shape: the way out, and how far it is.
void ForEachPenetration(const Shape& shape, const Capsule& capsule,
                        const std::function<void(Vector3 normal, float depth)>& visit);

bool Overlap(const Shape& shape, const Capsule& capsule);
/// Two meshes never overlap.
bool Overlap(const Shape& first, const Shape& second);

}  // namespace physics

#pragma once

#include <limits>

#include "engine/math/vector.h"

/// A box along the world's axes. It starts empty and grows to hold what is added.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vector3 center, Vector3 halfSize) { return {center - halfSize, center + halfSize}; }

    bool Empty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    /// Of the ball through its corners.
    float Radius() const { return Length(Size()) * 0.5f; }
    /// One of the eight, by the three low bits of `index`.
    Vector3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    void Add(Vector3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Matrix4& matrix) const {
        const Vector3 half = Size() * 0.5f;
        return Around(Vector3(matrix * Vector4(Center(), 1)), glm::abs(Vector3(matrix[0])) * half.x +
                                                                  glm::abs(Vector3(matrix[1])) * half.y +
                                                                  glm::abs(Vector3(matrix[2])) * half.z);
    }

    bool Contains(Vector3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    /// 0 inside.
    float DistanceTo(Vector3 point) const { return Distance(point, glm::clamp(point, min, max)); }
    bool operator==(const Bounds&) const = default;
};

#pragma once

#include <array>
#include <cstdint>

#include "engine/math/bounds.h"

class Camera;

/// A point of view and what it takes in: a camera's, or the sun's for a shadow map.
class View {
public:
    View() = default;
    View(const Camera& camera, float aspect);
    /// Without perspective: sees `box`, given in the axes of `rotation`.
    View(Quaternion rotation, const Bounds& box);

    bool Sees(const Bounds& bounds) const;
    bool Sees(Vector3 center, float radius) const;
    /// The radius over the distance, as it would be in a view 60 degrees high. Zooming in makes it larger.
    float ApparentSize(float radius, float distance) const;

    Vector3 eye;
    Quaternion rotation = kNoRotation;
    /// Half the width and height of the picture: one metre ahead, or without perspective anywhere.
    Vector2 halfSize{1, 1};
    bool perspective = false;
    std::uint32_t layers = ~0u;
    Matrix4 toClip{1};

private:
    void Project(float near, float far);

    std::array<Vector4, 6> planes;
};

#pragma once

#include <cstdint>
#include <vector>

#include "content/maps/kit/piece.h"

namespace content {

/// How a shape that stands on the origin departs from the plain one.
struct ShapeForm {
    Vector3 size{1};
    int sides = 6;
    /// The top's width and depth over the bottom's, and how far it is moved along X and Z.
    Vector2 top{1};
    Vector2 lean{0};
    /// How far corners stray, as a share of the size.
    float roughness = 0;
    std::uint32_t seed = 0;
    bool hasTop = true;
    bool hasBottom = true;
    /// Off for a box that others continue along X.
    bool hasEnds = true;
};

std::vector<Polygon> BoxShape(const ShapeForm& form);
std::vector<Polygon> CylinderShape(const ShapeForm& form);
std::vector<Polygon> BallShape(const ShapeForm& form);
/// Upright, facing +Z.
Polygon PanelShape(const ShapeForm& form);
/// Lying flat, facing up: a rectangle with four sides, an oval with more.
Polygon PatchShape(const ShapeForm& form);

/// Still faces outwards when `frame` mirrors.
Polygon Transformed(Polygon polygon, const Matrix4& frame);
Vector3 NormalOf(const Polygon& polygon);
/// Scales, then turns, then moves.
Matrix4 Frame(Vector3 position, Quaternion rotation = kNoRotation, Vector3 scale = Vector3(1));

}  // namespace content

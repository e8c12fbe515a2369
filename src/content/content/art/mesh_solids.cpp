// The solids of MeshBuilder, each described as a stack of rings.

#include <algorithm>

#include "content/art/mesh_builder.h"

namespace art {

namespace {

/// Corner `index` of a regular polygon of radius 1 that has a flat side at the bottom.
Vector2 OnCircle(int index, int sides) {
    // The half step puts a side, not a corner, at the bottom: with 4 sides corner 0 lies at 45
    // degrees, about (0.71, -0.71). The radius reaches the corners, so the flat sides lie closer
    // in.
    const float angle = 2 * kPi * (static_cast<float>(index) + 0.5f) / static_cast<float>(sides);
    return {std::sin(angle), -std::cos(angle)};
}

Quaternion Facing(Vector3 direction) {
    // For a direction within about 1% of vertical, kUp would be almost parallel to it and could
    // not fix the roll, so kForward serves as the reference instead.
    const bool upright = Length(Flat(direction)) < 0.01f * std::abs(direction.y);
    return LookRotation(direction, upright ? kForward : kUp);
}

// Moves each corner inward while keeping the number and order of points, which lets Extrude join
// the result to the full outline.
MeshBuilder::Outline Inset(const MeshBuilder::Outline& outline, float distance) {
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 next = outline[(i + 1) % count];
        // Twice the signed area; its sign tells which way round the outline runs and so which side
        // of an edge is inward.
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    const auto inward = [&](Vector2 edge) { return Normalized(Vector2{-edge.y, edge.x}) * (area < 0 ? -1.0f : 1.0f); };
    MeshBuilder::Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const Vector2 after = inward(outline[(i + 1) % count] - outline[i]);
        constexpr float kSharpestMitre = 0.4f;
        // Dividing by 1 + dot moves both edges by exactly `distance`: at a square corner the dot
        // is 0 and the corner moves by `distance` along each axis. At sharp corners the divisor
        // would near 0, so the floor limits how far the point shoots inward.
        inset.push_back(outline[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
    }
    return inset;
}

}  // namespace

// The ring takes the bone and paint in force now. Reducing the sides here covers the shapes built
// from circles, and reducing a count twice changes nothing.
MeshBuilder::Ring MeshBuilder::Circle(Vector3 center, Quaternion facing, float radius, int sides) const {
    Ring ring{{}, bone, paint};
    sides = SidesFor(sides);
    for (int i = 0; i < sides; ++i) ring.points.push_back(center + facing * Vector3(OnCircle(i, sides) * radius, 0));
    return ring;
}

MeshBuilder& MeshBuilder::Box(Vector3 center, Vector3 size, float bevel) { return Taper(center, size, {1, 1}, bevel); }

MeshBuilder& MeshBuilder::Taper(Vector3 center, Vector3 size, Vector2 topScale, float bevel) {
    const Vector3 half = glm::abs(size) / 2.0f;
    // Stopping at 0.9 of the smallest half size keeps the cuts in order: a unit cube gets at most
    // 0.45, which leaves a band 0.1 high between the bevels.
    bevel = smallest > 0 ? 0 : std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
    // `inset` draws in all four sides, while `chamfer` cuts off the corners. The width scale
    // follows the height, so a topScale of 0.5 gives 0.75 halfway up.
    const auto cut = [&](float y, float inset, float chamfer) {
        const Vector2 scale = Lerp(Vector2{1, 1}, topScale, InverseLerp(-half.y, half.y, y));
        const float x = half.x - inset;
        const float z = half.z - inset;
        // There are always eight points, since Skin joins rings of equal count. With no chamfer
        // they coincide in pairs, and Emit merges them into four.
        const Outline plan{{x, z - chamfer},  {x - chamfer, z},  {chamfer - x, z},  {-x, z - chamfer},
                           {-x, chamfer - z}, {chamfer - x, -z}, {x - chamfer, -z}, {x, chamfer - z}};
        Ring ring{{}, bone, paint};
        for (const Vector2& point : plan)
            ring.points.push_back(center + Vector3{point.x * scale.x, y, point.y * scale.y});
        return ring;
    };
    if (bevel <= 0) return Skin({cut(-half.y, 0, 0), cut(half.y, 0, 0)});
    // With half height 0.5 and bevel 0.1 the cuts lie at -0.5, -0.4, 0.4 and 0.5. The outer two
    // are drawn in and the inner two have cut corners, which slopes every edge.
    return Skin(
        {cut(-half.y, bevel, 0), cut(bevel - half.y, 0, bevel), cut(half.y - bevel, 0, bevel), cut(half.y, bevel, 0)});
}

MeshBuilder& MeshBuilder::Beam(Vector3 from, Vector3 to, Vector2 section) {
    // Facing holds the section's width level unless the beam is nearly vertical.
    const Quaternion facing = Facing(to - from);
    const auto end = [&](Vector3 center) {
        Ring ring{{}, bone, paint};
        for (const Vector2& corner : {Vector2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            ring.points.push_back(center + facing * Vector3(corner * section / 2.0f, 0));
        }
        return ring;
    };
    return Skin({end(from), end(to)});
}

MeshBuilder& MeshBuilder::Cylinder(Vector3 from, Vector3 to, float radius, int sides) {
    return Cone(from, to, radius, radius, sides);
}

MeshBuilder& MeshBuilder::Cone(Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides) {
    // The length goes into the profile, as `axis` only gives a direction. A radius of 0 makes a
    // ring of coinciding points, so the sides become triangles and that cap vanishes.
    return Lathe(from, to - from, {{fromRadius, 0}, {toRadius, Distance(from, to)}}, sides);
}

MeshBuilder& MeshBuilder::Sphere(Vector3 center, float radius, int sides) {
    return Ellipsoid(center, Vector3(radius), sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vector3 center, Vector3 radii, int sides) {
    // Bands run from pole to pole: 8 sides give 5, and a coarsened 8 counts as 4 and gives 3, the
    // minimum.
    const int bands = std::max(3, (SidesFor(sides) + 2) / 2);
    Outline profile{{0, -1}};
    for (int i = 1; i < bands; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    // Stretches a unit sphere. The variable must live until Lathe has emitted its faces, or they
    // would be built at the wrong size and place.
    const auto stretched = Place(center, {}, radii);
    return Lathe({}, kUp, profile, sides);
}

MeshBuilder& MeshBuilder::Lathe(Vector3 origin, Vector3 axis, const Outline& profile, int sides) {
    const Quaternion facing = Facing(axis);
    std::vector<Ring> rings;
    for (const Vector2& point : profile) {
        // Each profile point becomes a ring: x is its radius and y its distance from the origin
        // along the axis.
        rings.push_back(Circle(origin + facing * kForward * point.y, facing, point.x, sides));
    }
    return Skin(std::move(rings));
}

MeshBuilder& MeshBuilder::Pipe(const Points& path, float radius, int sides, std::optional<float> endRadius) {
    // A single point has no direction to face.
    if (path.size() < 2) return *this;
    const std::size_t last = path.size() - 1;
    std::vector<Ring> rings;
    // Each ring is the last one turned just enough, so that the pipe does not twist.
    Quaternion facing = Facing(path[1] - path[0]);
    for (std::size_t i = 0; i <= last; ++i) {
        // The sum of the directions in and out halves the bend: going from x to y gives (1, 1, 0),
        // so the ring stands at 45 degrees and both stretches meet it evenly.
        const Vector3 heading =
            Normalized(path[i] - path[i == 0 ? 0 : i - 1]) + Normalized(path[std::min(i + 1, last)] - path[i]);
        facing = FromToRotation(facing * kForward, heading) * facing;
        // Counts points, not length: with three points the middle ring has the middle radius,
        // wherever it lies.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        rings.push_back(Circle(path[i], facing, Lerp(radius, endRadius.value_or(radius), along), sides));
    }
    return Skin(std::move(rings));
}

MeshBuilder& MeshBuilder::Torus(Vector3 center, Vector3 axis, float radius, float thickness, int segments, int sides) {
    const Quaternion plane = Facing(axis);
    std::vector<Ring> rings;
    // One ring more than there are segments: the last repeats the first, through i % segments, and
    // closes the loop. That is why Skin is told to leave out the caps.
    for (int i = 0; i <= segments; ++i) {
        const Vector3 outward = plane * Vector3(OnCircle(i % segments, segments), 0);
        // Each ring faces along the tangent, at right angles to both the axis and the outward
        // direction.
        rings.push_back(
            Circle(center + outward * radius, LookRotation(Cross(axis, outward), axis), thickness / 2, sides));
    }
    return Skin(std::move(rings), false);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Section>& sections, int sides, float squareness) {
    sides = SidesFor(sides);
    Outline shape;
    Vector2 reach{0, 0};
    for (int i = 0; i < sides; ++i) {
        const Vector2 point = OnCircle(i, sides);
        // An exponent of 1 leaves the circle alone. At squareness 1 it is 0.1, which lifts 0.38 to
        // about 0.91 and so pushes points towards the corners of a square. The sign restores the
        // quadrant that abs removed.
        shape.push_back(glm::sign(point) * glm::pow(glm::abs(point), Vector2(1 - 0.9f * squareness)));
        // Dividing by the largest extent below makes `size` the full width across the flats: a
        // plain 8-sided shape only reaches 0.92 by itself.
        reach = glm::max(reach, glm::abs(shape.back()));
    }
    // A four-sided stand-in for a round cut would look too stout at full size.
    if (smallest > 0) reach *= 1.12f;

    std::vector<Ring> rings;
    Ring ring{{}, bone, paint};
    for (const Section& section : sections) {
        // Bone and paint are read from the previous ring before it is replaced, so a section's
        // choice carries on until another section changes it.
        ring = {{}, section.bone.value_or(ring.bone), section.paint.value_or(ring.paint)};
        for (const Vector2& point : shape) {
            const Vector2 offset = point / reach * section.size / 2.0f;
            ring.points.push_back(section.center + Vector3{offset.x, 0, offset.y});
        }
        rings.push_back(ring);
    }
    return Skin(std::move(rings));
}

// `lift` turns a flat point and a depth into space, so Profile and Prism share the layering.
// Either may mirror the outline, because Skin corrects rings that face the wrong way.
MeshBuilder& MeshBuilder::Extrude(const Outline& outline, float from, float to, float bevel,
                                  Vector3 (*lift)(Vector2, float)) {
    const auto layer = [&](const Outline& points, float depth) {
        Ring ring{{}, bone, paint};
        for (const Vector2& point : points) ring.points.push_back(lift(point, depth));
        return ring;
    };
    if (bevel <= 0 || smallest > 0) return Skin({layer(outline, from), layer(outline, to)});
    const Outline inset = Inset(outline, bevel);
    // The layers stay in order while the bevel is less than half the depth: a depth of 0.2 with a
    // bevel of 0.05 puts them at 0, 0.05, 0.15 and 0.2 from the start.
    return Skin({layer(inset, from), layer(outline, from + bevel), layer(outline, to - bevel), layer(inset, to)});
}

MeshBuilder& MeshBuilder::Profile(const Outline& outline, float width, float bevel) {
    return Extrude(outline, -width / 2, width / 2, bevel, [](Vector2 p, float x) { return Vector3{x, p.y, p.x}; });
}

MeshBuilder& MeshBuilder::Prism(const Outline& outline, float bottom, float top, float bevel) {
    return Extrude(outline, bottom, top, bevel, [](Vector2 p, float y) { return Vector3{p.x, y, p.y}; });
}

MeshBuilder& MeshBuilder::Disc(Vector3 center, Vector3 normal, float radius, int sides) {
    // Only the points are used; Face adds the current bone and paint itself.
    return Face(Circle(center, Facing(normal), radius, sides).points);
}

MeshBuilder::Outline StarOutline(int points, float innerRadius, float outerRadius) {
    MeshBuilder::Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners are tips and odd ones notches, so 5 points give 10 corners.
        outline.push_back(OnCircle(i, 2 * points) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

}  // namespace art

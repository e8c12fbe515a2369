/*
 * Builds boxes, cylinders, balls and flat pieces as polygons around the origin. Solids are made of
 * rings of points: `Slice` scales, roughens and leans an outline at one height, then `Loft` joins
 * each ring to the next and closes top and bottom, passing every face through `AddFace`. The order
 * of corners decides which way a face looks, so both kinds of outline run the same way round, and
 * a step that would flip a face reverses its corners.
 */
#include "content/maps/kit/shapes.h"

#include <algorithm>

#include "content/maps/kit/chance.h"

namespace content {
namespace {

using Ring = std::vector<Vector3>;

// The sides that start at corners 0 and 2 face along X, which `Loft` relies on when it leaves out
// the ends.
const Ring kSquare{{0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}};

/// Of diameter 1, with a flat side towards +Z.
Ring Circle(int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = (i + 0.5f) * 2 * kPi / sides;
        ring.emplace_back(std::sin(angle) / 2, 0, std::cos(angle) / 2);
    }
    return ring;
}

/// The outline at a share of the shape's height, scaled by `width`.
Ring Slice(Ring outline, const ShapeForm& form, float level, Vector2 width) {
    // The points of a collapsed ring must not stray, or `AddFace` could not merge them.
    const bool isPoint = width.x == 0 || width.y == 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        Vector3 point(outline[i].x * width.x, level, outline[i].z * width.y);
        if (!isPoint) {
            const Vector3 stray = Jitter(form.seed + RoundToInt(level * 100), i) * form.roughness;
            point += stray * Vector3(std::min(width.x, 1.f), level > 0 ? 0.7f : 0, std::min(width.y, 1.f));
        }
        // The lean is added after scaling, so it is a distance and not a share of the size.
        outline[i] = point * form.size + Vector3(form.lean.x, 0, form.lean.y) * level;
    }
    return outline;
}

// Where a ring has shrunk to a point or a line, merging equal corners turns quads into triangles
// and drops faces with fewer than three corners. Bent faces are cut into triangles, because
// strayed corners need not share a plane.
void AddFace(Polygon face, bool isBent, std::vector<Polygon>& faces) {
    face.erase(std::unique(face.begin(), face.end(), Approximately), face.end());
    if (face.size() > 1 && Approximately(face.front(), face.back())) face.pop_back();
    if (face.size() < 3) return;
    if (!isBent) return faces.push_back(std::move(face));
    for (std::size_t i = 2; i < face.size(); ++i) faces.push_back({face[0], face[i - 1], face[i]});
}

/// Skins rings that are given from the bottom up.
std::vector<Polygon> Loft(const std::vector<Ring>& rings, const ShapeForm& form) {
    const bool isBent = form.roughness > 0;
    const std::size_t count = rings.front().size();
    std::vector<Polygon> faces;
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring &low = rings[level - 1], &high = rings[level];
        for (std::size_t i = 0; i < count; ++i) {
            if (!form.hasEnds && i % 2 == 0) continue;
            const std::size_t next = (i + 1) % count;
            AddFace({low[next], high[next], high[i], low[i]}, isBent, faces);
        }
    }
    if (form.hasTop) AddFace(rings.back(), isBent, faces);
    if (form.hasBottom) AddFace(Polygon(rings.front().rbegin(), rings.front().rend()), isBent, faces);
    return faces;
}

std::vector<Polygon> Prism(const Ring& outline, const ShapeForm& form) {
    return Loft({Slice(outline, form, 0, Vector2(1)), Slice(outline, form, 1, form.top)}, form);
}

}  // namespace

std::vector<Polygon> BoxShape(const ShapeForm& form) { return Prism(kSquare, form); }

std::vector<Polygon> CylinderShape(const ShapeForm& form) { return Prism(Circle(form.sides), form); }

std::vector<Polygon> BallShape(const ShapeForm& form) {
    // Six sides give 4 bands, with rings at 0, 45, 90, 135 and 180 degrees.
    const int bands = std::max(2, form.sides / 2) + 1;
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * band / bands;
        // Exactly 0 at both poles: the sine of pi is not quite 0 in floats, and `Slice` compares
        // with 0.
        const float width = band % bands == 0 ? 0 : std::sin(angle);
        rings.push_back(Slice(Circle(form.sides), form, (1 - std::cos(angle)) / 2, Vector2(width)));
    }
    return Loft(rings, form);
}

Polygon PanelShape(const ShapeForm& form) {
    const Vector3 half(form.size.x / 2, 0, 0), top(form.lean.x, form.size.y, form.lean.y);
    if (form.top.x == 0) return {half, top, -half};
    return {half, top + half * form.top.x, top - half * form.top.x, -half};
}

Polygon PatchShape(const ShapeForm& form) {
    // `Circle(4)` would not do, as it measures 1 from corner to corner and not from side to side.
    return Slice(form.sides == 4 ? kSquare : Circle(form.sides), form, 0, Vector2(1));
}

Polygon Transformed(Polygon polygon, const Matrix4& frame) {
    for (Vector3& point : polygon) point = Vector3(frame * Vector4(point, 1));
    // A negative determinant means that the frame mirrors, as a scale of -1 along one axis does,
    // which turns the order of corners round.
    if (Dot(Cross(frame[0], frame[1]), frame[2]) < 0) std::ranges::reverse(polygon);
    return polygon;
}

Vector3 NormalOf(const Polygon& polygon) {
    Vector3 sum(0);
    // Each cross product is as long as its triangle is large, so slivers hardly sway the sum.
    for (std::size_t i = 2; i < polygon.size(); ++i) sum += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return Normalized(sum);
}

Matrix4 Frame(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {Vector4(rotation * kRight * scale.x, 0), Vector4(rotation * kUp * scale.y, 0),
            Vector4(rotation * kForward * scale.z, 0), Vector4(position, 1)};
}

}  // namespace content

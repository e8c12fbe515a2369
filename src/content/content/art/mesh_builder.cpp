// How MeshBuilder turns rings and polygons into triangles. The solids are in mesh_solids.cpp.

#include "content/art/mesh_builder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <utility>

#include "engine/math/random.h"

namespace art {

namespace {

// Compared with squared distances, so corners less than 1e-6 apart count as one.
constexpr float kSamePoint = 1e-12f;

/// Points the way the polygon faces and is twice its area long.
Vector3 AreaVector(const MeshBuilder::Points& points) {
    // Adds up a fan of triangles from corner 0. Parts of the fan outside a concave outline count
    // negative and cancel out. Fewer than three points give zero, which Emit takes as no face.
    Vector3 sum = kZero;
    for (std::size_t i = 2; i < points.size(); ++i) sum += Cross(points[i - 1] - points[0], points[i] - points[0]);
    return sum;
}

Vector3 Centroid(const MeshBuilder::Points& points) {
    return std::accumulate(points.begin(), points.end(), kZero) / static_cast<float>(points.size());
}

/// Cuts ears off the polygon until one triangle is left, so that concave outlines keep their notches.
void Triangulate(const MeshBuilder::Points& points, Vector3 normal, std::uint32_t base,
                 std::vector<std::uint32_t>& indices) {
    // Positions in `points` of the corners not yet cut off; `base` is added only when a triangle
    // is written.
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0U);
    // Positive when a, b, c turn the same way round as the whole polygon.
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return Dot(Cross(points[b] - points[a], points[c] - points[a]), normal);
    };
    const auto earAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear has a tip that bulges outward and no other remaining corner inside it or on its
    // edges.
    const auto isEar = [&](std::size_t i) {
        const auto ear = earAt(i);
        return turn(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   return std::ranges::count(ear, other) == 0 && turn(ear[0], ear[1], other) >= 0 &&
                          turn(ear[1], ear[2], other) >= 0 && turn(ear[2], ear[0], other) >= 0;
               });
    };
    while (left.size() >= 3) {
        // If no ear is found, the search stops at the last corner and cuts that one anyway. Each
        // pass therefore removes a corner, the loop ends, and n corners give n - 2 triangles. A
        // square gives 3 0 1 and then 3 1 2.
        std::size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(tip)) ++tip;
        for (const std::uint32_t corner : earAt(tip)) indices.push_back(base + corner);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
    }
}

/// The same place always gets the same colour.
Color ColorAt(const Paint& paint, Vector3 place) {
    // Rounds to steps of 1/200, so 0.5 becomes 100 and tiny differences in a position rarely
    // change the colour.
    const auto cell = [](float value) { return static_cast<std::uint64_t>(RoundToInt(value * 200)); };
    RandomSource chance(cell(place.x) * 73856093 ^ cell(place.y) * 19349663 ^ cell(place.z) * 83492791);
    const Color color = Color::Hex(chance.Value() < paint.blotchShare ? paint.blotch : paint.rgb);
    // A grain of 0.1 gives a brightness between 0.9 and 1.1.
    return color.Shaded(1 + chance.Range(-1.0f, 1.0f) * paint.grain);
}

// Drops the axis the face points along most and uses the other two as texture coordinates. A floor
// keeps x and z, a wall facing x keeps z and y, and a tie that includes y counts as a floor.
Vector2 Unwrap(Vector3 position, Vector3 normal) {
    const Vector3 weight = glm::abs(normal);
    if (weight.y >= weight.x && weight.y >= weight.z) return {position.x, position.z};
    return {weight.x > weight.z ? position.z : position.x, position.y};
}

// A negative determinant means that the placement turns shapes inside out, as a scale of -1 on one
// axis does.
bool Mirrors(const Matrix4& placement) { return glm::determinant(glm::mat3(placement)) < 0; }

}  // namespace

// The new placement works inside the current one: points go through `local` first, then through
// `outer`. Nested placements must end in reverse order, since each puts back what it found.
MeshBuilder::Placement::Placement(MeshBuilder& builder, const Matrix4& local)
    : builder(builder), outer(builder.placement) {
    builder.placement = outer * local;
}

MeshBuilder::Placement::~Placement() { builder.placement = outer; }

MeshBuilder& MeshBuilder::With(Paint newPaint) {
    paint = newPaint;
    return *this;
}

MeshBuilder& MeshBuilder::Tint(Color newTint) {
    tint = newTint;
    return *this;
}

MeshBuilder& MeshBuilder::Bone(int index) {
    bone = index;
    return *this;
}

// Scales first, then turns, then moves. Keep the result in a named variable, because a discarded
// one ends at once.
MeshBuilder::Placement MeshBuilder::Place(Vector3 position, Vector3 eulerAngles, Vector3 scale) {
    return {*this, glm::scale(glm::translate(Matrix4(1), position) * glm::mat4_cast(Euler(eulerAngles)), scale)};
}

// Has no end of its own: it lasts until an enclosing Placement is destroyed and restores the
// earlier matrix.
void MeshBuilder::Rescale(float factor) { placement = glm::scale(placement, Vector3(factor)); }

// `model` runs twice, and paint, tint or bone set in the first run are still in force when the
// second begins.
MeshBuilder& MeshBuilder::Mirrored(const std::function<void()>& model) {
    model();
    const auto mirrored = Place({}, {}, {-1, 1, 1});
    model();
    return *this;
}

void MeshBuilder::Coarsen(float smallestPart) { smallest = smallestPart; }

// When coarsened, 8 sides become 4 and 3 stay 3, but a request above 10 is kept whole, since so
// many sides suggest a shape whose roundness shows.
int MeshBuilder::SidesFor(int wanted) const { return smallest > 0 && wanted <= 10 ? std::min(wanted, 4) : wanted; }

// Measures the diagonal of the bounding box. The w of 0 leaves out the placement's movement but
// keeps its scale. Glowing paint exempts a part from the limit.
bool MeshBuilder::IsTooSmall(const Points& points) const {
    if (smallest == 0 || paint.glow > 0) return false;
    Vector3 low = points.front();
    Vector3 high = low;
    for (const Vector3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Length(Vector3(placement * Vector4(high - low, 0))) < smallest;
}

MeshBuilder& MeshBuilder::Skin(std::vector<Ring> rings, bool capped) {
    if (rings.size() < 2) return *this;
    Points all;
    for (const Ring& ring : rings) all.insert(all.end(), ring.points.begin(), ring.points.end());
    // The solid is measured as a whole, so a large one keeps its narrow faces.
    if (IsTooSmall(all)) return *this;

    // Only the sign matters: it is positive when the rings face the way the stack runs. Two unit
    // squares 1 apart give (2 + 2) * 1 = 4, or -4 if they run the other way round, and then every
    // ring is reversed.
    float volume = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const Points& from = rings[i - 1].points;
        const Points& to = rings[i].points;
        volume += Dot(AreaVector(from) + AreaVector(to), Centroid(to) - Centroid(from));
    }
    if (volume < 0) {
        for (Ring& ring : rings) std::ranges::reverse(ring.points);
    }

    for (std::size_t i = 1; i < rings.size(); ++i) {
        const Ring& from = rings[i - 1];
        const Ring& to = rings[i];
        for (std::size_t j = 0; j < from.points.size(); ++j) {
            const std::size_t next = (j + 1) % from.points.size();
            // With the rings facing along the stack, this corner order faces outward. The side
            // takes the paint of the ring it starts from, and where a ring shrinks to a point Emit
            // merges the corners into a triangle.
            Emit({{from.points[j], from.bone},
                  {from.points[next], from.bone},
                  {to.points[next], to.bone},
                  {to.points[j], to.bone}},
                 from.paint);
        }
    }
    if (!capped) return *this;
    // The first cap must face back, away from the stack. This waits until the sides are built,
    // because they need the ring in its first order.
    std::ranges::reverse(rings.front().points);
    for (const Ring* end : {&rings.front(), &rings.back()}) {
        std::vector<Corner> cap;
        for (const Vector3& point : end->points) cap.push_back({point, end->bone});
        Emit(std::move(cap), end->paint);
    }
    return *this;
}

void MeshBuilder::Emit(std::vector<Corner> corners, const Paint& facePaint) {
    // A mirroring placement would turn the face inward, so the corners are reversed to make up for
    // it.
    if (Mirrors(placement)) std::ranges::reverse(corners);
    Points points;
    std::vector<int> bones;
    for (const Corner& corner : corners) {
        const Vector3 point = placement * Vector4(corner.position, 1);
        const auto isSame = [&](const Vector3& other) { return SquaredLength(point - other) < kSamePoint; };
        // Merging happens after placement. It turns quads with a collapsed edge into triangles and
        // lets chamfered outlines use doubled corners.
        if (std::ranges::any_of(points, isSame)) continue;
        points.push_back(point);
        bones.push_back(corner.bone);
    }
    const Vector3 area = AreaVector(points);
    // Leaves before the division by length, which a face without area would make a division by
    // zero.
    if (area == kZero) return;
    const Vector3 normal = area / Length(area);
    const Color color = ColorAt(facePaint, Centroid(points)) * tint;

    // Must run before the vertices are added, since their present count is the index of this
    // face's first one. Faces share no vertices, so each keeps its flat normal and single colour.
    Triangulate(points, normal, static_cast<std::uint32_t>(data.vertices.size()), data.indices);
    for (std::size_t i = 0; i < points.size(); ++i) {
        data.vertices.push_back({.position = points[i],
                                 .normal = normal,
                                 .uv = Unwrap(points[i], normal) * facePaint.pattern,
                                 .color = color,
                                 .bone = static_cast<std::uint8_t>(bones[i]),
                                 .glow = facePaint.glow});
    }
}

MeshBuilder& MeshBuilder::Face(const Points& corners) {
    if (corners.size() < 3 || IsTooSmall(corners)) return *this;
    std::vector<Corner> bound;
    for (const Vector3& corner : corners) bound.push_back({corner, bone});
    Emit(std::move(bound), paint);
    return *this;
}

// The back needs vertices of its own because its normal points the other way.
MeshBuilder& MeshBuilder::Sheet(Points corners) {
    Face(corners);
    std::ranges::reverse(corners);
    return Face(corners);
}

// Affects only vertices already built, so call it after the parts it should darken.
void MeshBuilder::Shade(const std::function<float(const Vertex&)>& brightness) {
    for (Vertex& vertex : data.vertices) {
        if (vertex.glow == 0) vertex.color = vertex.color.Shaded(brightness(vertex));
    }
}

void MeshBuilder::Append(const MeshData& other) {
    const auto base = static_cast<std::uint32_t>(data.vertices.size());
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling.
    const glm::mat3 normalTurn = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vertex vertex : other.vertices) {
        vertex.position = placement * Vector4(vertex.position, 1);
        vertex.normal = Normalized(normalTurn * vertex.normal);
        data.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : other.indices) data.indices.push_back(base + index);
    // Reversing the whole added range flips each triangle: 0 1 2 3 4 5 becomes 5 4 3 2 1 0, which
    // is still two triangles.
    if (Mirrors(placement)) std::reverse(data.indices.end() - std::ssize(other.indices), data.indices.end());
}

// Paint, tint, bone, placement and coarseness stay set for whatever is built next.
MeshData MeshBuilder::Take() { return std::exchange(data, {}); }

MeshPtr Model(std::function<void(MeshBuilder&)> model) {
    // The model is moved into the closure because building comes later; anything it captures by
    // reference must still exist then.
    return Mesh::Make([model = std::move(model)] {
        MeshBuilder builder;
        model(builder);
        return builder.Take();
    });
}

}  // namespace art

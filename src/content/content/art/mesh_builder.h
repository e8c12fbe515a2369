#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"

namespace art {

/// What faces are painted with. Colours are 0xRRGGBB.
struct Paint {
    std::uint32_t rgb = 0xffffff;
    /// Light of its own; see `Vertex::glow`.
    float glow = 0;
    /// A second colour that takes about `blotchShare` of the faces: camouflage, stains, rust.
    std::uint32_t blotch = 0;
    float blotchShare = 0;
    /// How far each face's brightness strays, 0 to 1.
    float grain = 0;
    /// How often a texture repeats in a metre. At 0 the face takes the one colour of the texture's corner.
    float pattern = 0;
};

/// A level cut through a loft.
struct Section {
    Vector3 center;
    /// Width (x) and depth (z).
    Vector2 size;
    /// The bone of this cut and those that follow.
    std::optional<int> bone{};
    /// The paint from this cut on.
    std::optional<Paint> paint{};
};

/// Builds flat-shaded, vertex-coloured meshes from solids. Sizes are full sizes and angles are degrees. Outlines may
/// be concave and run either way round. Textures are laid on along each face's main axis.
///
///     mesh.With({0x62703f}).Box({0, 0.5f, 0}, {2, 1, 1}, 0.05f);
///     mesh.Mirrored([&] { mesh.Cylinder({1, 0.3f, 0}, {1.2f, 0.3f, 0}, 0.3f); });
class MeshBuilder {
public:
    using Points = std::vector<Vector3>;
    using Outline = std::vector<Vector2>;

    /// Keeps a placement in force for as long as it lives.
    class [[nodiscard]] Placement {
    public:
        Placement(MeshBuilder& builder, const Matrix4& local);
        Placement(const Placement&) = delete;
        Placement& operator=(const Placement&) = delete;
        ~Placement();

    private:
        MeshBuilder& builder;
        Matrix4 outer;
    };

    // What follows is painted, bound and placed so.

    MeshBuilder& With(Paint newPaint);
    /// Multiplies the paint.
    MeshBuilder& Tint(Color newTint);
    MeshBuilder& Bone(int index);
    Placement Place(Vector3 position, Vector3 eulerAngles = {}, Vector3 scale = {1, 1, 1});
    void Rescale(float factor);
    /// Runs `model` as it is, and again mirrored across x = 0.
    MeshBuilder& Mirrored(const std::function<void()>& model);
    /// For a distant version of a model: no bevels, few sides, and nothing that measures less than `smallestPart`.
    void Coarsen(float smallestPart);

    // Solids

    MeshBuilder& Box(Vector3 center, Vector3 size, float bevel = 0);
    /// A box whose top is `topScale` times as wide and deep as its bottom.
    MeshBuilder& Taper(Vector3 center, Vector3 size, Vector2 topScale, float bevel = 0);
    /// A bar between two points; `section` is its level width and its height.
    MeshBuilder& Beam(Vector3 from, Vector3 to, Vector2 section);
    MeshBuilder& Cylinder(Vector3 from, Vector3 to, float radius, int sides = 8);
    MeshBuilder& Cone(Vector3 from, Vector3 to, float fromRadius, float toRadius = 0, int sides = 8);
    MeshBuilder& Sphere(Vector3 center, float radius, int sides = 8);
    MeshBuilder& Ellipsoid(Vector3 center, Vector3 radii, int sides = 8);
    /// A turned shape; each point of `profile` is (radius, distance along `axis`).
    MeshBuilder& Lathe(Vector3 origin, Vector3 axis, const Outline& profile, int sides = 8);
    /// A round bar along a path. It narrows evenly to `endRadius` when one is given.
    MeshBuilder& Pipe(const Points& path, float radius, int sides = 6, std::optional<float> endRadius = {});
    MeshBuilder& Torus(Vector3 center, Vector3 axis, float radius, float thickness, int segments = 12, int sides = 4);
    /// A skin over level cuts, which are round at `squareness` 0 and square at 1.
    MeshBuilder& Loft(const std::vector<Section>& sections, int sides = 8, float squareness = 0);
    /// A side view of (z, y) points, given `width` across x.
    MeshBuilder& Profile(const Outline& outline, float width, float bevel = 0);
    /// A plan of (x, z) points, raised from `bottom` to `top`.
    MeshBuilder& Prism(const Outline& outline, float bottom, float top, float bevel = 0);

    // Surfaces

    /// Seen from the side on which its corners run clockwise.
    MeshBuilder& Face(const Points& corners);
    /// A face that is seen from both sides.
    MeshBuilder& Sheet(Points corners);
    MeshBuilder& Disc(Vector3 center, Vector3 normal, float radius, int sides = 8);

    /// Multiplies the colours built so far, but not the glowing ones: dirt near the ground, shade underneath.
    void Shade(const std::function<float(const Vertex&)>& brightness);
    /// Adds another mesh, with its own colours and bones, at the current placement.
    void Append(const MeshData& other);
    /// The finished triangles. The builder is empty afterwards.
    MeshData Take();

private:
    struct Ring {
        Points points;
        int bone;
        Paint paint;
    };
    struct Corner {
        Vector3 position;
        int bone;
    };

    Ring Circle(Vector3 center, Quaternion facing, float radius, int sides) const;
    MeshBuilder& Extrude(const Outline& outline, float from, float to, float bevel, Vector3 (*lift)(Vector2, float));
    /// Joins rings of equally many points into a solid whose faces look outward.
    MeshBuilder& Skin(std::vector<Ring> rings, bool capped = true);
    void Emit(std::vector<Corner> corners, const Paint& facePaint);
    int SidesFor(int wanted) const;
    bool IsTooSmall(const Points& points) const;

    MeshData data;
    Matrix4 placement{1};
    Paint paint;
    Color tint;
    int bone = 0;
    float smallest = 0;
};

/// A mesh that `model` builds when it is first drawn.
MeshPtr Model(std::function<void(MeshBuilder&)> model);

/// A star or a toothed wheel about the origin.
MeshBuilder::Outline StarOutline(int points, float innerRadius, float outerRadius);

}  // namespace art

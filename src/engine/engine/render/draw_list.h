#pragma once

#include <optional>
#include <span>

#include "engine/render/atmosphere.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

class Light;
class MeshRenderer;

/// The top three rows of a matrix, as the shaders take it.
struct AffineRows {
    explicit AffineRows(const Matrix4& matrix);
    Vector4 rows[3];
};

/// Everything that one picture shows, gathered from the drawables. It points into the scene, so it is good only
/// until the scene changes.
class DrawList {
public:
    struct MeshItem {
        const MeshPtr* mesh;
        const Material* material;
        Matrix4 matrix{1};
        Color tint;
        Vector3 center;
        float radius = 0;
        bool castsShadow = false;
        bool onlyShadow = false;
        /// See `Drawable::nearFade`. The list clears it for an item that is not that near.
        float nearFade = 0;
        /// A range of `bones`; empty for a rigid mesh.
        std::size_t firstBone = 0, boneCount = 0;

        // Set by `Add`.
        float distance = 0;
        bool inView = false;
    };

    struct SpriteCorner {
        Vector3 position;
        Vector2 uv;
        Pixel color;
    };

    /// Quads of one look, sorted as one.
    struct SpriteGroup {
        const TexturePtr* texture;
        bool additive = false;
        bool lit = false;
        /// Farther groups are drawn first.
        float distance = 0;
        /// A range of `corners`, four to a quad, in order around it. Set by the list.
        std::size_t firstCorner = 0, cornerCount = 0;
    };

    /// Empties the list for a new picture. Things smaller on screen than `smallestDetail` are left out of it.
    void Begin(const View& newView, float smallestDetail);

    /// Whether a ball is in view and large enough to matter.
    bool Shows(Vector3 center, float radius) const;
    /// Whether a mesh in that ball would be drawn, or may cast a shadow into the view.
    bool Needs(Vector3 center, float radius) const;
    /// True when it is in view.
    bool Add(MeshItem item);
    void BeginSprites(SpriteGroup group);
    /// Adds to the group begun last.
    void AddQuad(const SpriteCorner& a, const SpriteCorner& b, const SpriteCorner& c, const SpriteCorner& d);
    /// The same for a whole texture that reaches `right` and `up` from `center`.
    void AddSprite(Vector3 center, Vector3 right, Vector3 up, Color color);
    void AddStatic(const MeshRenderer& renderer);
    void AddLamp(const Light& lamp);

    /// A soft white spot, for sprites without a texture.
    static const TexturePtr& SoftSpot();

    /// Every mesh is wanted by itself and in full detail, also a static one.
    bool forStudio = false;
    View view;
    AtmosphereSettings atmosphere;
    std::vector<MeshItem> meshes;
    std::vector<AffineRows> bones;
    std::vector<SpriteGroup> sprites;
    std::vector<SpriteCorner> corners;
    std::vector<const Light*> lights;
    /// Where a `Projector` asks for moving shadows.
    std::optional<Bounds> projected;

    std::vector<const MeshRenderer*> statics;
    std::vector<const Light*> lamps;
    /// Changes whenever the set of static meshes and lamps does.
    std::uint64_t levelSignature = 0;

private:
    void Sign(std::uint64_t serial, const void* first, const void* second);

    float smallestDetail = 0;
};

/*
 * Models the trunk, limbs and boots of a body and turns a modelling function into a complete
 * figure. MakeFigure wraps that function in two mesh makers, near and distant, which each give it
 * a fresh builder and Anatomy. The function calls the part methods, and these write to the shared
 * builder in the coordinates of the unscaled body. Scale, shading and the least glow are applied
 * around that call, so the part methods never deal with them.
 */
#include "content/characters/anatomy.h"

namespace art {

namespace {

// Measured on the unscaled body. MakeFigure multiplies it by the scale, so that large and small
// bodies are coarsened alike.
constexpr float kSmallestDistantPart = 0.27f;
/// Keeps a body readable in the darkest corner.
constexpr float kLeastGlow = 0.07f;

/// Boots are darker than shoulders, and undersides than tops, whatever the light.
float Grime(const Vertex& vertex, float scale) {
    // Height counts relative to the body's scale: at 0.85 m on a body of scale 1 the first factor
    // is 0.91, and a normal pointing straight up raises that to about 0.97.
    return Lerp(0.78f, 1.04f, vertex.position.y / (1.7f * scale)) * (1 + 0.07f * vertex.normal.y);
}

}  // namespace

void Anatomy::BothSides(const std::function<void(const Side&)>& model) {
    model(kRightSide);
    // Flips x for as long as `mirrored` lives, so that the same positive x lands on the left. It
    // must come after the right side is built and outlive the second call.
    const auto mirrored = mesh.Place({}, {}, {-1, 1, 1});
    model(kLeftSide);
}

void Anatomy::Trunk(const TrunkLook& look) {
    mesh.Loft({{{0, 0.91f, 0}, look.hips * Vector2{0.6f, 0.65f}, kHips, look.seat},
               {{0, 1.01f, -0.005f}, look.hips},
               {{0, 1.12f, look.paunch / 2}, (look.hips + look.belly) / 2.0f, kHips, look.shirt},
               {{0, 1.27f, look.paunch}, look.belly, kChest},
               {{0, 1.48f, 0.01f}, look.chest},
               {{0, 1.62f, -0.005f}, look.chest * Vector2{1.04f, 0.8f}},
               {{0, 1.7f, -0.01f}, {0.2f, 0.17f}}},
              8, 0.3f);
}

void Anatomy::Legs(const LimbLook& look) {
    constexpr float kX = Physique::kThighOffset;
    const float thigh = look.thickness;
    const float calf = look.thickness * look.swell;
    BothSides([&](const Side& side) {
        mesh.Loft({{{kX - 0.015f, 1.07f, 0}, Vector2{0.18f, 0.21f} * thigh, side.thigh, look.upper},
                   {{kX + 0.005f, 0.88f, 0.005f}, Vector2{0.225f, 0.25f} * thigh},
                   {{kX, 0.62f, 0.005f}, Vector2{0.175f, 0.19f} * thigh},
                   {{kX, 0.52f, 0.005f}, Vector2{0.165f, 0.18f} * thigh, side.shin, look.lower},
                   {{kX, 0.36f, -0.015f}, Vector2{0.18f, 0.2f} * calf},
                   {{kX, 0.1f, -0.005f}, Vector2{0.11f, 0.12f} * calf}},
                  6, 0.15f);
    });
}

// Two rings straddle the elbow, 0.04 above and 0.05 below it, and there bone, paint and thickness
// change over. With the default physique they lie at 1.31 and 1.22.
void Anatomy::Arm(const Side& side, const LimbLook& look) {
    const float x = physique.shoulder;
    const float elbow = physique.ElbowHeight();
    const float upper = look.thickness;
    const float lower = look.thickness * look.swell;
    mesh.Loft({{{x - 0.03f, Physique::kShoulderHeight + 0.06f * upper, 0},
                Vector2{0.09f, 0.11f} * upper,
                side.arm,
                look.upper},
               {{x, Physique::kShoulderHeight - 0.02f, 0}, Vector2{0.175f, 0.18f} * upper},
               {{x, elbow + 0.04f, 0}, Vector2{0.135f, 0.14f} * upper},
               {{x, elbow - 0.05f, 0}, Vector2{0.135f, 0.14f} * lower, side.forearm, look.lower},
               {{x, physique.WristHeight(), 0}, Vector2{0.095f, 0.095f} * lower}},
              6, 0.15f);
}

void Anatomy::Boots(Paint leather, Paint sole, float height) {
    BothSides([&](const Side& side) {
        const auto beneath = mesh.Place({Physique::kThighOffset, 0, 0});
        // Footwear no higher than the ankle gets no shaft, only a foot and a sole.
        if (height > Physique::kAnkleHeight) {
            mesh.Bone(side.shin).With(leather).Loft(
                {{{0, 0.09f, -0.005f}, {0.135f, 0.15f}}, {{0, height, -0.012f}, {0.18f, 0.2f}}}, 6, 0.2f);
        }
        mesh.Bone(side.foot).With(leather).Profile(
            {{-0.09f, 0.03f}, {0.21f, 0.03f}, {0.195f, 0.09f}, {0.06f, 0.15f}, {-0.08f, 0.15f}}, 0.145f, 0.02f);
        mesh.With(sole).Box({0, 0.0175f, 0.06f}, {0.15f, 0.035f, 0.31f});
    });
}

void Anatomy::Patch(Vector3 center, Vector2 size, float roll) {
    // A center at exactly z = 0 counts as the front.
    const auto placed = mesh.Place(center, {0, center.z < 0 ? 180 : 0, roll});
    const Vector2 half = size / 2.0f;
    mesh.Face({{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}});
}

Figure MakeFigure(const Physique& physique, void (*model)(Anatomy&), MaterialPtr material,
                  std::shared_ptr<const AnimationGraph> graph) {
    const auto mesh = [&](float smallestPart) {
        // Captures by value, so the maker holds its own physique and does not depend on
        // MakeFigure's parameters.
        return Mesh::Make([=] {
            MeshBuilder builder;
            builder.Rescale(physique.scale);
            builder.Coarsen(smallestPart * physique.scale);
            Anatomy anatomy(builder, physique);
            model(anatomy);
            builder.Shade([&](const Vertex& vertex) { return Grime(vertex, physique.scale); });
            MeshData data = builder.Take();
            for (Vertex& vertex : data.vertices) vertex.glow = std::max(vertex.glow, kLeastGlow);
            return data;
        });
    };
    return {physique, mesh(0), mesh(kSmallestDistantPart), std::move(material), std::move(graph)};
}

}  // namespace art

/*
 * Adds undead body parts to the mesh inside an Anatomy, for outfits to combine. The builder
 * remembers the last bone and paint chosen, and the functions here both rely on that and change
 * it. Tatters picks neither and SpineSpikes picks no paint, so a caller must choose them first.
 * The others leave their own last choice behind, which a caller has to replace before adding more.
 */
#include "content/characters/zombie_flesh.h"

#include "engine/math/random.h"

namespace art {

namespace {

constexpr Paint kHollow{0x1c1012};

void Teeth(MeshBuilder& mesh, float gum, float length) {
    mesh.With(kOldBone);
    for (const float x : {-0.051f, -0.017f, 0.017f, 0.051f}) {
        const float z = 0.137f - std::abs(x) * 0.2f;
        mesh.Sheet({{x - 0.015f, gum, z}, {x + 0.015f, gum, z}, {x, gum + length, z}});
    }
}

}  // namespace

void Skull(Anatomy& body, Paint skin, std::uint32_t eyeColor) {
    MeshBuilder& mesh = body.mesh;
    mesh.Loft({{{0, 1.64f, -0.015f}, {0.14f, 0.14f}, kChest, skin}, {{0, 1.8f, -0.02f}, {0.115f, 0.12f}, kHead}}, 6);
    Paint chin = skin;
    // Stains would blot out the face; the chin gets them, and finer.
    chin.pattern *= 3;
    // The neck is already built and the chin already copied, so both keep their pattern; only what
    // uses `skin` after this goes plain.
    skin.pattern = 0;
    mesh.Loft({{{0, 1.785f, 0.02f}, {0.18f, 0.23f}, kHead, skin},
               {{0, 1.83f, 0.005f}, {0.235f, 0.26f}},
               {{0, 1.93f, 0}, {0.24f, 0.27f}},
               {{0, 1.985f, -0.01f}, {0.18f, 0.21f}},
               {{0, 2, -0.01f}, {0.08f, 0.1f}}},
              8, 0.35f);
    mesh.Bone(kHead).Mirrored([&] {
        mesh.With(skin).Beam({0.005f, 1.885f, 0.135f}, {0.105f, 1.912f, 0.12f}, {0.035f, 0.024f});
        mesh.With(kHollow);
        body.Patch({0.053f, 1.865f, Anatomy::kFace + 0.002f}, {0.068f, 0.056f}, 10);
        mesh.With({.rgb = eyeColor, .glow = 1.6f});
        // The glow lies 0.003 in front of the hollow, so that the two flat patches do not fight
        // for the same depth.
        body.Patch({0.052f, 1.864f, Anatomy::kFace + 0.005f}, {0.038f, 0.026f}, 12);
    });
    mesh.With(kHollow).Face({{-0.017f, 1.812f, 0.138f}, {0.017f, 1.812f, 0.138f}, {0, 1.848f, 0.138f}});
    mesh.With({0x3d0c0e}).Box({0, 1.755f, 0.03f}, {0.125f, 0.08f, 0.11f});
    // A negative length points the upper row down, from 1.787 to 1.757. It stays on the head,
    // while the lower row follows the jaw bone chosen just before it.
    Teeth(mesh, 1.787f, -0.03f);
    mesh.Bone(kJaw).Loft(
        {{{0, 1.7f, 0.055f}, {0.11f, 0.15f}, kJaw, chin}, {{0, 1.755f, 0.035f}, {0.185f, 0.21f}, kJaw, kGore}}, 8,
        0.35f);
    Teeth(mesh, 1.754f, 0.024f);
}

void ClawedArm(Anatomy& body, const Side& side, const LimbLook& look, Paint skin, Paint talons, float length) {
    MeshBuilder& mesh = body.mesh;
    body.Arm(side, look);
    // Thickness 1.25 with swell 1.25 gives a hand 1.56 times as large, and thin arms stop at 0.9.
    // The talons are built in the same frame, so their length is scaled too.
    const float size = std::max(0.9f, look.thickness * look.swell);
    const auto atWrist = mesh.Place({body.physique.shoulder, body.physique.WristHeight(), 0}, {}, Vector3(size));
    mesh.Bone(side.hand).With(skin).Taper({0, -0.045f, 0}, {0.115f, 0.11f, 0.045f}, {0.65f, 1.5f});
    mesh.With(talons);
    for (const float x : {-0.04f, 0.0f, 0.04f}) {
        mesh.Pipe({{x, -0.09f, 0}, {x * 1.5f, -0.1f - length * 0.55f, 0}, {x * 1.6f, -0.1f - length, -length * 0.35f}},
                  0.024f, 3, 0.004f);
    }
    mesh.Cone({-0.04f, -0.04f, 0}, {-0.1f, -0.11f, -0.03f}, 0.024f, 0.005f, 3);
}

void BareFeet(Anatomy& body, Paint skin) {
    body.BothSides([&](const Side& side) {
        const auto beneath = body.mesh.Place({Physique::kThighOffset, 0, 0});
        body.mesh.Bone(side.foot).With(skin).Profile(
            {{-0.07f, 0}, {0.2f, 0}, {0.19f, 0.035f}, {0.04f, 0.13f}, {-0.05f, 0.13f}}, 0.115f, 0.018f);
    });
}

void Tatters(Anatomy& body, Vector3 center, Vector2 size, float length) {
    const int count = size.x > 0.3f ? 10 : 5;
    // Seeding from the height makes the same hem come out alike on every build. The height must
    // not be negative, since the seed is unsigned.
    RandomSource chance(static_cast<std::uint64_t>(center.y * 1000));
    const auto rim = [&](float step, float flare) {
        const float angle = 2 * kPi * step / static_cast<float>(count);
        return center + Vector3{std::sin(angle) * size.x, 0, std::cos(angle) * size.y} * (flare / 2);
    };
    for (int i = 0; i < count; ++i) {
        const auto step = static_cast<float>(i);
        body.mesh.Sheet(
            {rim(step, 1), rim(step + 1, 1), rim(step + 0.5f, 1.12f) + kDown * (length * chance.Range(0.4f, 1.0f))});
    }
}

void OpenRibs(Anatomy& body, Vector3 center) {
    body.mesh.Bone(kChest).With({0x4a0f10}).Ellipsoid(center, {0.095f, 0.12f, 0.025f}, 6);
    body.mesh.With(kOldBone);
    for (const float y : {-0.055f, 0.0f, 0.055f}) {
        body.Patch(center + Vector3{0, y, center.z < 0 ? -0.026f : 0.026f}, {0.14f - std::abs(y) * 0.5f, 0.02f}, 12);
    }
}

void SpineSpikes(Anatomy& body, float depth, float length) {
    for (const float y : {1.24f, 1.36f, 1.48f, 1.6f}) {
        // The spike at 1.48 is full size; those at 1.36 and 1.6 shrink to 0.81 and the lowest to
        // 0.62.
        const float size = 1 - std::abs(y - 1.48f) * 1.6f;
        body.mesh.Bone(kChest).Cone({0, y, 0.06f - depth}, {0, y + length * 0.4f * size, -depth - length * size},
                                    0.055f, 0, 4);
    }
}

}  // namespace art

// What stands or lies about on a map for players to use or to shun.

#include "content/effects/particles.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "engine/math/random.h"

namespace art {

namespace {

constexpr std::uint32_t kPickupAmber = 0xffa530;

void HaloMesh(MeshBuilder& mesh) {
    // Never read, but the shift lasts only as long as this object lives, so it has to be kept in a
    // variable.
    const auto below = mesh.Place(kDown * 0.35f);
    mesh.With({.rgb = kPickupAmber, .glow = 1.2f}).Torus({}, kUp, 0.62f, 0.04f, 16);
}

void HaloCurtain(MeshBuilder& mesh) {
    const auto below = mesh.Place(kDown * 0.35f);
    // Repeats the ring's 0.62 and its shift, so that the curtain stands on the halo. Change them
    // together.
    Curtain(mesh, 0.62f, 0.6f, kPickupAmber);
}

void AmmoCaseMesh(MeshBuilder& mesh) {
    constexpr Paint kBrass{.rgb = 0xf0c040, .glow = 0.35f};
    mesh.With({.rgb = 0x5f7040, .glow = 0.15f}).Box({}, {0.8f, 0.42f, 0.42f}, 0.03f);
    // The lid reaches from 0.17 to 0.27 and so overlaps the top of the case at 0.21, which leaves
    // no gap.
    mesh.With({.rgb = 0x4c5a33, .glow = 0.15f}).Box(kUp * 0.22f, {0.85f, 0.1f, 0.47f}, 0.025f);
    mesh.With(kDarkSteel)
        .Pipe({{-0.16f, 0.26f, 0}, {-0.13f, 0.35f, 0}, {0.13f, 0.35f, 0}, {0.16f, 0.26f, 0}}, 0.022f, 4);
    // Takes the dark steel still set for the handle. The straps are 0.485 deep, so they stand out
    // from the lid's 0.47.
    mesh.Mirrored([&] { mesh.Box({0.3f, 0.02f, 0}, {0.06f, 0.48f, 0.485f}); });
    // The rounds are centred on the front and back faces, 0.21 from the middle, so half of each is
    // sunk in the case.
    for (const float z : {-0.21f, 0.21f}) {
        for (const float x : {-0.13f, 0.0f, 0.13f}) {
            mesh.With(kBrass).Lathe({x, -0.15f, z}, kUp, {{0.042f, 0}, {0.042f, 0.17f}, {0.028f, 0.2f}, {0, 0.29f}}, 6);
        }
    }
}

void LiftMesh(MeshBuilder& mesh, Vector2 size) {
    constexpr float kRail = 1.1f;
    const Vector2 half = size / 2.0f;
    // The body stops 0.02 below zero and the planks fill that space, so the walking surface lies
    // exactly at height 0 and the underside at -kLiftThickness.
    mesh.With(kDarkSteel).Box(kDown * (kLiftThickness / 2 + 0.01f), {size.x, kLiftThickness - 0.02f, size.y});
    // Planks are stretched to fit: a length of 3.2 gives 6 of about 0.53 each. At least one is
    // laid, so the pitch never divides by zero.
    const int planks = std::max(1, FloorToInt(size.y / 0.5f));
    for (int i = 0; i < planks; ++i) {
        const float pitch = size.y / static_cast<float>(planks);
        mesh.With(kBareSteel)
            .Box({0, -0.01f, pitch * (static_cast<float>(i) + 0.5f) - half.y}, {size.x - 0.2f, 0.02f, pitch - 0.06f});
    }
    for (const float z : {-half.y, half.y})
        HazardBand(mesh, {0, -kLiftThickness / 2, z}, {size.x, kLiftThickness, 0.04f});
    // Rails stand only along the two x sides; the ends in z stay open for getting on and off.
    mesh.Mirrored([&] {
        const float x = half.x - 0.06f;
        mesh.With(kWarningYellow)
            .Pipe({{x, 0, -half.y}, {x, kRail, -half.y}, {x, kRail, half.y}, {x, 0, half.y}}, 0.05f, 4);
        mesh.Cylinder({x, kRail / 2, -half.y}, {x, kRail / 2, half.y}, 0.035f, 4)
            .Cylinder({x, 0, 0}, {x, kRail, 0}, 0.035f, 4);
        mesh.With({.rgb = kPickupAmber, .glow = 1.5f}).Sphere({x, kRail + 0.1f, half.y}, 0.09f, 6);
    });
}

void GrowthMesh(MeshBuilder& mesh) {
    constexpr Paint kFlesh{0x7a2630, 0, 0x4f1a26, 0.4f, 0.1f};
    // A fixed seed gives the same growth on each build. Adding or removing a draw changes all the
    // random sizes after it.
    RandomSource chance(9);
    mesh.With(kFlesh).Ellipsoid(kUp * 0.1f, {0.95f, 0.6f, 0.9f});
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 51 degrees make 357, so the tendrils go almost evenly round. The turn
        // ends with each pass of the loop.
        const auto turned = mesh.Place({}, {0, 51.0f * static_cast<float>(i), 0});
        const float reach = chance.Range(1.3f, 1.9f);
        mesh.With(kFlesh).Pipe(
            {{0, 0.3f, 0.5f}, {0.15f, 0.14f, 1}, {-0.12f, 0.05f, reach - 0.2f}, {0.1f, 0, reach + 0.2f}}, 0.2f, 4,
            0.02f);
        // Four of the seven, those with an even number, also get an upright stalk.
        if (i % 2 == 0) {
            const float height = chance.Range(1.1f, 1.9f);
            mesh.Pipe({{0, 0.4f, 0.3f}, {0.1f, height * 0.6f, 0.55f}, {-0.05f, height, 0.4f}}, 0.17f, 5, 0.03f);
        }
        mesh.With({0xff4a2a, 0.9f, 0xc42a1f, 0.4f})
            .Sphere({0.3f, chance.Range(0.3f, 0.6f), 0.55f}, chance.Range(0.12f, 0.24f), 6);
    }
}

}  // namespace

// Adds just the glow, so it serves for any object on show; the ammo case uses it too.
void BuildGunStand(SceneObject& stand) {
    Show<HaloMesh>(stand.AddChild("Halo")).castShadows = false;
    Show<HaloCurtain>(stand.AddChild("Curtain"), LightCurtain()).castShadows = false;
}

Ref<SceneObject> BuildAmmoCase(SceneObject& ammoCase) {
    // Everything visible hangs under this child, so the caller can hide or move it through the
    // returned reference while the outer object stays as it is.
    SceneObject& visible = ammoCase.AddChild("Case");
    Show<AmmoCaseMesh>(visible);
    BuildGunStand(visible);
    return visible;
}

void BuildLiftPlatform(SceneObject& platform, Vector2 size) {
    // The size is copied into the lambda, which does not depend on the caller's variable
    // afterwards.
    platform.Add<MeshRenderer>(Model([size](MeshBuilder& mesh) { LiftMesh(mesh, size); }));
}

void BuildInfectionGrowth(SceneObject& growth) {
    Show<GrowthMesh>(growth);
    // The same colour as the glowing lumps of the mesh, so keep the two in step.
    ParticleSettings spores = Glow(Color::Hex(0xff4a2a), 0.14f, 2.5f);
    spores.rate = 4;
    spores.box = {1, 0.4f, 1};
    spores.gravity = -0.5f;
    spores.fadeIn = 0.2f;
    Emit(growth.AddChild("Spores", kUp * 0.6f), spores);
}

}  // namespace art

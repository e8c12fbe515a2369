

/*
 * Builds the amber light under a gun pickup and an ammunition case that hovers over that same
 * light. The mesh functions are template arguments of `Show`, so each is modelled once and shared
 * by all pickups that use it.
 */
#include "content/props/prop_parts.h"
#include "content/props/props.h"

namespace art {

namespace {

constexpr std::uint32_t kPickupAmber = 0xffa530;

void HaloMesh(MeshBuilder& mesh) {
    // The shift lasts as long as `below` lives, so it needs a name even though nothing reads it.
    const auto below = mesh.Place(kDown * 0.35f);
    mesh.With({.rgb = kPickupAmber, .glow = 1.2f}).Torus({}, kUp, 0.62f, 0.04f, 16);
}

void HaloCurtain(MeshBuilder& mesh) {
    const auto below = mesh.Place(kDown * 0.35f);
    Curtain(mesh, 0.62f, 0.6f, kPickupAmber);
}

void AmmoCaseMesh(MeshBuilder& mesh) {
    constexpr Paint kBrass{.rgb = 0xf0c040, .glow = 0.35f};
    mesh.With({.rgb = 0x5f7040, .glow = 0.15f}).Box({}, {0.8f, 0.42f, 0.42f}, 0.03f);
    mesh.With({.rgb = 0x4c5a33, .glow = 0.15f}).Box(kUp * 0.22f, {0.85f, 0.1f, 0.47f}, 0.025f);
    mesh.With(kDarkSteel)
        .Pipe({{-0.16f, 0.26f, 0}, {-0.13f, 0.35f, 0}, {0.13f, 0.35f, 0}, {0.16f, 0.26f, 0}}, 0.022f, 4);
    // One strap at x 0.3 gives both. Its depth of 0.485 exceeds the lid's 0.47, which keeps the
    // two faces from flickering into each other.
    mesh.Mirrored([&] { mesh.Box({0.3f, 0.02f, 0}, {0.06f, 0.48f, 0.485f}); });
    for (const float z : {-0.21f, 0.21f}) {
        for (const float x : {-0.13f, 0.0f, 0.13f}) {
            mesh.With(kBrass).Lathe({x, -0.15f, z}, kUp, {{0.042f, 0}, {0.042f, 0.17f}, {0.028f, 0.2f}, {0, 0.29f}}, 6);
        }
    }
}

}  // namespace

void BuildGunStand(SceneObject& stand) {
    Show<HaloMesh>(stand.AddChild("Halo")).castShadows = false;
    Show<HaloCurtain>(stand.AddChild("Curtain"), LightCurtain()).castShadows = false;
}

Ref<SceneObject> BuildAmmoCase(SceneObject& ammoCase) {
    SceneObject& visible = ammoCase.AddChild("Case");
    Show<AmmoCaseMesh>(visible);
    // Goes on the child instead of `ammoCase`, so that hiding the returned object hides the light
    // too.
    BuildGunStand(visible);
    return visible;
}

}  // namespace art

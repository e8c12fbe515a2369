/*
 * Models a rescue helicopter from one fixed fuselage mesh and two rotors. The rotors are child
 * objects placed at the mast and the tail hub, so each can turn without the hull. Both come from
 * the same mesh function, built at different radii.
 */
#include "content/props/prop_parts.h"
#include "content/props/props.h"

namespace art {

namespace {

constexpr Paint kHull{.rgb = 0x55633f, .grain = 0.04f};
constexpr Paint kGlass{.rgb = 0x2f566e, .glow = 0.2f};
constexpr Paint kRescueBand{0xe8701c};
constexpr Vector3 kMast{0, 2.15f, 0.2f};
constexpr Vector3 kTailHub{-0.3f, 1.9f, -8.3f};

/// A cut across the fuselage at `z`, for a loft that is laid along +Z.
Section Frame(float z, float y, Vector2 size, std::optional<Paint> paint = {}) { return {{0, z, -y}, size, {}, paint}; }

void FuselageMesh(MeshBuilder& mesh) {
    {
        // A loft is laid along +Y, so Frame writes its centres as (0, z, -y), and this quarter
        // turn about X brings them to (0, y, z): the first lands at height 0.75 and z = -8.4. The
        // block ends the turn before the shapes below, which use plain coordinates.
        const auto lengthwise = mesh.Place({}, {90, 0, 0});
        mesh.Loft({Frame(-8.4f, 0.75f, {0.25f, 0.35f}, kHull), Frame(-6, 0.6f, {0.5f, 0.62f}, kRescueBand),
                   Frame(-5.2f, 0.55f, {0.6f, 0.72f}, kHull), Frame(-3.3f, 0.42f, {0.95f, 1.05f}),
                   Frame(-1.8f, 0, {2.3f, 2.1f}), Frame(1.7f, 0, {2.4f, 2.15f}), Frame(3.1f, -0.45f, {1.9f, 1.15f}),
                   Frame(4, -0.55f, {0.9f, 0.55f})},
                  8, 0.4f);
        mesh.Loft({Frame(1.6f, 0.3f, {2.2f, 1.5f}, kGlass), Frame(2.5f, 0.18f, {2, 1.3f}),
                   Frame(3.45f, -0.25f, {1.3f, 0.5f})},
                  8, 0.3f);
        mesh.Loft({Frame(-2.4f, 1.15f, {0.7f, 0.4f}, kHull), Frame(-1.2f, 1.3f, {1.4f, 0.8f}),
                   Frame(0.9f, 1.3f, {1.3f, 0.8f}), Frame(1.6f, 1.1f, {0.7f, 0.3f})},
                  8, 0.4f);
    }
    mesh.With(kHull).Profile(
        {{-7.3f, 0.8f}, {-8.2f, 2.4f}, {-8.8f, 2.4f}, {-8.4f, 0.7f}, {-8.6f, -0.1f}, {-8.2f, -0.1f}}, 0.16f, 0.03f);
    mesh.Prism({{-1.4f, -7.3f}, {0, -7.4f}, {1.4f, -7.3f}, {1.4f, -6.85f}, {0, -6.55f}, {-1.4f, -6.85f}}, 0.64f, 0.72f);
    // Runs down the middle of the glass, just above it: at z = 1.6 the glass reaches 0.3 + 1.5 / 2
    // = 1.05, and the pipe lies at 1.07. Move the two together.
    mesh.Pipe({{0, 1.07f, 1.6f}, {0, 0.84f, 2.52f}, {0, 0.02f, 3.47f}}, 0.05f, 4);
    mesh.With(kDarkSteel).Cylinder(kMast - kUp * 0.6f, kMast, 0.13f, 6);
    mesh.Mirrored([&] {
        mesh.With(kDarkSteel).Cylinder({0.72f, 1.3f, -1.7f}, {0.75f, 1.3f, 0.6f}, 0.3f);
        mesh.Pipe({{1.3f, -1.65f, -1.8f}, {1.3f, -1.65f, 2.2f}, {1.3f, -1.4f, 2.8f}}, 0.08f, 5);
        for (const float z : {-1.0f, 1.4f})
            mesh.Pipe({{0.6f, -0.95f, z}, {1.15f, -1.15f, z}, {1.3f, -1.65f, z}}, 0.07f, 4);
        // These side panels reach about 0.02 beyond the hull; faces at the same depth would
        // flicker.
        mesh.With({0x15171a}).Box({1.17f, 0, 0.3f}, {0.06f, 1.15f, 1.5f});
        mesh.With(kGlass).Box({1.15f, 0.25f, -1.05f}, {0.06f, 0.5f, 0.7f});
        mesh.With(kRescueBand).Box({1.15f, -0.35f, -1.05f}, {0.06f, 0.22f, 0.9f});
    });
    mesh.With(kRedLamp).Sphere({0, 2.48f, -8.5f}, 0.1f, 5).Sphere({0, -1.1f, -0.6f}, 0.12f, 5);
    mesh.With({.rgb = 0xfff6d8, .glow = 2}).Sphere({0, -0.98f, 2.9f}, 0.18f, 6);
}

template <int kRadiusInCentimetres>
void RotorMesh(MeshBuilder& mesh) {
    // The blades are laid out for a radius of 1: black from 0.04 to 0.9, then yellow up to 1. For
    // 620 the tips end at 6.2. The radius is a template argument because Show takes a plain mesh
    // function.
    mesh.Rescale(kRadiusInCentimetres / 100.0f);
    mesh.With(kDarkSteel).Cylinder(kDown * 0.02f, kUp * 0.03f, 0.06f, 6);
    for (int i = 0; i < 4; ++i) {
        const auto turned = mesh.Place({}, {0, 90.0f * static_cast<float>(i), 0});
        mesh.With(kWarningBlack).Box(kForward * 0.47f, {0.07f, 0.01f, 0.86f});
        mesh.With(kWarningYellow).Box(kForward * 0.95f, {0.07f, 0.01f, 0.1f});
    }
}

}  // namespace

void BuildHelicopter(SceneObject& helicopter) {
    Show<FuselageMesh>(helicopter);
    Show<RotorMesh<620>>(helicopter.AddChild("Front_Rotor", kMast));
    SceneObject& tail = helicopter.AddChild("Back_Rotor", kTailHub);
    // Tips the rotor's up axis to the side, so that its disc stands upright beside the fin.
    tail.SetLocalEulerAngles({0, 0, 90});
    Show<RotorMesh<130>>(tail);
}

}  // namespace art

// The things that the modes are played for.

#include "content/effects/particles.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"

namespace art {

namespace {

constexpr std::uint32_t kRescueGreen = 0x4dff7a;
constexpr std::uint32_t kCaptureOrange = 0xff6917;
constexpr std::uint32_t kBeaconBlue = 0x8fd0f0;
// Each radius is shared by a ring and its curtain, so that the light rises from the paint.
constexpr float kBeaconRadius = 0.95f;
constexpr float kLandingRadius = 5;
constexpr float kCaptureRadius = 6;
/// Keeps paint on the ground clear of it.
constexpr float kAboveGround = 0.05f;

void GateMesh(MeshBuilder& mesh) {
    constexpr float kPost = 0.55f;
    // A leaf fills half the gate less its post. The post is centred half its width further out, so
    // its outer face ends exactly at kGateSize.x / 2, and the mirrored leaves meet at x = 0.
    constexpr float kLeaf = kGateSize.x / 2 - kPost;
    constexpr float kTop = kGateSize.y - 0.6f;
    mesh.Mirrored([&] {
        const float postX = kLeaf + kPost / 2;
        mesh.With({.rgb = 0x9c9a92, .grain = 0.05f})
            .Taper({postX, kGateSize.y / 2, 0}, {kPost, kGateSize.y, 0.9f}, {1, 0.6f}, 0.05f);
        mesh.With(kRedLamp).Cone({postX, kGateSize.y, 0}, {postX, kGateSize.y + 0.3f, 0}, 0.16f, 0.11f, 6);
        for (int i = 0; i < 10; ++i) {
            // Ten boards of a tenth of the leaf each, centred at 0.05, 0.15 and so on up to 0.95
            // of it. Every other one is twice as deep, which makes the joints visible.
            const float x = kLeaf * (static_cast<float>(i) + 0.5f) / 10;
            mesh.With({0x4f6a68, 0, 0x6e5038, 0.12f, 0.06f})
                .Box({x, 1.3f, 0}, {kLeaf / 10, 2.5f, i % 2 == 0 ? 0.08f : 0.16f});
            // Heights count from the foot at 2.55, where the boards end. The bar keeps its width
            // up to kTop + 0.25 and comes to a point at kTop + 0.55, which is 0.05 below the
            // gate's full height.
            mesh.With(kDarkSteel).Lathe({x, 2.55f, 0}, kUp, {{0.045f, 0}, {0.045f, kTop - 2.3f}, {0, kTop - 2}}, 4);
        }
        for (const float y : {0.12f, 2.55f, kTop}) mesh.Box({kLeaf / 2, y, 0}, {kLeaf, 0.18f, 0.24f});
        for (const float x : {0.1f, kLeaf - 0.08f}) mesh.Box({x, kTop / 2, 0}, {0.17f, kTop, 0.26f});
        mesh.Beam({0.15f, 0.2f, 0}, {kLeaf - 0.1f, 2.5f, 0}, {0.22f, 0.14f});
        // Deeper than the boards and the rails (0.25 against 0.16 and 0.24), so the stripes are
        // not buried in them.
        HazardBand(mesh, {kLeaf / 2, 0.55f, 0}, {kLeaf - 0.36f, 0.42f, 0.25f});
    });
}

void DynamiteMesh(MeshBuilder& mesh) {
    for (const float x : {-0.2f, -0.1f, 0.0f, 0.1f, 0.2f}) {
        mesh.With({.rgb = 0xc4302a, .grain = 0.08f}).Cylinder({x, -0.3f, 0.04f}, {x, 0.3f, 0.04f}, 0.055f, 6);
    }
    // The five sticks make a bundle 0.51 wide and 0.11 deep; the bands are 0.01 to 0.02 larger and
    // so wrap round the outside.
    for (const float y : {-0.19f, 0.19f}) mesh.With(kWarningBlack).Box({0, y, 0.04f}, {0.53f, 0.06f, 0.12f});
    mesh.With(kDarkSteel).Box({0, 0, 0.12f}, {0.3f, 0.18f, 0.07f}, 0.015f);
    mesh.With(kRedLamp).Box({0, 0.01f, 0.15f}, {0.21f, 0.08f, 0.02f});
    mesh.With(kWarningYellow).Mirrored([&] {
        mesh.Pipe({{0.08f, 0.08f, 0.13f}, {0.14f, 0.4f, 0.13f}, {0.1f, 0.3f, 0.04f}}, 0.012f, 3);
    });
}

void LandingMesh(MeshBuilder& mesh) {
    const auto raised = mesh.Place(kUp * kAboveGround);
    mesh.With({.rgb = kRescueGreen, .glow = 0.8f});
    DashedRing(mesh, kLandingRadius, 0.22f, 32, 1);

    for (int i = 0; i < 8; ++i) {
        const auto turned = mesh.Place({}, {0, 45.0f * static_cast<float>(i), 0});
        // The paint is set again in each turn, because the lamp at the end of the last one left
        // another on the builder.
        mesh.With({.rgb = kRescueGreen, .glow = 0.8f});
        // An arrowhead that points to the middle: its tip is at 3.3, and its arms reach back to
        // 4.3, still inside the ring.
        mesh.Face({{0, 0, 3.3f}, {-0.6f, 0, 3.9f}, {-0.6f, 0, 4.3f}, {0, 0, 3.7f}, {0.6f, 0, 4.3f}, {0.6f, 0, 3.9f}});
        // The foot starts 0.15 below the raised plane, 0.1 under the ground, so no gap shows
        // beneath it.
        mesh.With(kDarkSteel).Cone({0, -0.15f, kLandingRadius}, {0, 0.15f, kLandingRadius}, 0.18f, 0.1f, 6);
        mesh.With({.rgb = kRescueGreen, .glow = 2})
            .Cylinder({0, 0.15f, kLandingRadius}, {0, 0.32f, kLandingRadius}, 0.08f, 6);
    }
}

void LandingCurtain(MeshBuilder& mesh) { Curtain(mesh, kLandingRadius, 2.4f, kRescueGreen); }

// It stands well above the roofs, so that the way on is seen from the last gate: a bright core in a fainter sleeve,
// both fading upwards.
void RescueBeam(MeshBuilder& mesh) {
    constexpr std::uint32_t kSides = 16;
    constexpr float kHeight = 45;
    MeshData beam;
    // Radius, then the alpha at the foot and at the top. The colours differ from vertex to vertex,
    // so the beam is built by hand and not with one paint.
    for (const auto& [radius, foot, top] : {std::tuple(0.6f, 0.9f, 0.5f), std::tuple(1.4f, 0.45f, 0.15f)}) {
        // The second tube's indices must start after the first one's 32 vertices.
        const auto first = static_cast<std::uint32_t>(beam.vertices.size());
        for (std::uint32_t i = 0; i < kSides; ++i) {
            const Vector3 around = Euler(0, 360.f * static_cast<float>(i) / kSides, 0) * kForward * radius;
            beam.vertices.push_back({.position = around, .color = Color::Hex(kRescueGreen, foot)});
            beam.vertices.push_back({.position = around + kUp * kHeight, .color = Color::Hex(kRescueGreen, top)});
            const std::uint32_t here = first + 2 * i;
            // The last side joins up with the first: for i = 15 in the first tube, here is 30 and
            // next is 0, which gives the triangles 30, 0, 31 and 0, 1, 31. Even indices are at the
            // foot, odd ones at the top.
            const std::uint32_t next = first + 2 * ((i + 1) % kSides);
            beam.indices.insert(beam.indices.end(), {here, next, here + 1, next, next + 1, here + 1});
        }
    }
    mesh.Append(beam);
}

void FlagMesh(MeshBuilder& mesh) {
    constexpr float kTop = 4.6f;
    mesh.With(kDarkSteel).Lathe({}, kUp, {{0.5f, 0}, {0.42f, 0.14f}, {0.1f, 0.24f}}, 6);
    mesh.With(kBareSteel).Cone({}, kUp * kTop, 0.06f, 0.04f, 6);
    mesh.With({.rgb = kCaptureOrange, .glow = 2}).Sphere(kUp * kTop, 0.1f, 6);
    // A point of the cloth, `fold` steps out from the pole and `drop` below its upper edge. It
    // depends on these two alone, so neighbouring patches meet at their corners. The cloth is 1.8
    // long, and its free end hangs 0.144 lower.
    const auto ripple = [](int fold, float drop) {
        const float along = 0.3f * static_cast<float>(fold);
        return Vector3{along, kTop - 0.2f - drop - along * 0.08f, 0.13f * std::sin(along * 5 + drop)};
    };
    for (int fold = 0; fold < 6; ++fold) {
        for (int stripe = 0; stripe < 3; ++stripe) {
            const float drop = 0.36f * static_cast<float>(stripe);
            mesh.With({.rgb = stripe == 1 ? 0xf0ece0 : kCaptureOrange, .glow = 0.25f});
            mesh.Sheet({ripple(fold, drop), ripple(fold + 1, drop), ripple(fold + 1, drop + 0.36f),
                        ripple(fold, drop + 0.36f)});
        }
    }
}

// A mesh of its own, apart from the flag, because only the ring spins.
void CaptureRingMesh(MeshBuilder& mesh) {
    const auto raised = mesh.Place(kUp * kAboveGround);
    mesh.With({.rgb = kCaptureOrange, .glow = 1});
    DashedRing(mesh, kCaptureRadius, 0.25f, 30, 0.7f);
}

void CaptureCurtain(MeshBuilder& mesh) { Curtain(mesh, kCaptureRadius, 1.1f, kCaptureOrange); }

// Soldiers and zombies both come from spawn points, so the marker takes no side.
void BeaconMesh(MeshBuilder& mesh) {
    mesh.With(kDarkSteel).Lathe({}, kUp, {{0.55f, 0}, {0.48f, 0.07f}, {0.2f, 0.09f}}, 6);
    mesh.With({.rgb = kBeaconBlue, .glow = 1}).Cylinder(kUp * 0.09f, kUp * 0.11f, 0.16f, 6);
    // Placed after the foot and its light, so only the ring is lifted off the ground.
    const auto raised = mesh.Place(kUp * kAboveGround);
    DashedRing(mesh, kBeaconRadius, 0.07f, 16, 0.7f);
}

void BeaconCurtain(MeshBuilder& mesh) { Curtain(mesh, kBeaconRadius, 0.35f, kBeaconBlue); }

void PointerMesh(MeshBuilder& mesh) {
    // Four-sided, and longer below than above (0.32 against 0.18), so it reads as an arrow
    // pointing down at the spawn point.
    mesh.With({.rgb = kBeaconBlue, .glow = 0.5f}).Lathe({}, kUp, {{0, -0.32f}, {0.17f, 0.05f}, {0, 0.18f}}, 4);
}

}  // namespace

void BuildGate(SceneObject& gate) { Show<GateMesh>(gate); }

void BuildDynamite(SceneObject& dynamite) {
    Show<DynamiteMesh>(dynamite);
    ParticleSettings blink = Glow(Color::Hex(kRedLamp.rgb), 1.1f, 0.4f);
    blink.rate = 1;
    // In front of the lamp, whose face is at 0.16, so the glow is not hidden inside the charge.
    Emit(dynamite.AddChild("Blink", kForward * 0.25f), blink);
}

void BuildEvacuationPoint(SceneObject& point) {
    // Paint and light must not throw shadows on the ground they mark.
    Show<LandingMesh>(point).castShadows = false;
    Show<LandingCurtain>(point.AddChild("Curtain"), LightCurtain()).castShadows = false;
    Show<RescueBeam>(point.AddChild("Beam"), LightCurtain()).castShadows = false;
    ParticleSettings smoke = Fumes(Color::Hex(0x5fe080, 0.7f), 4, 2.2f, kZero);
    // These lines replace values that Fumes has filled in, so they have to follow it and come
    // before Emit.
    smoke.lifetime = {3.5f, 5};
    smoke.wind = {1, 4, 0.5f};
    smoke.fadeIn = 0.05f;
    smoke.size = 0.45f;
    smoke.growth = 7;
    smoke.prewarm = true;
    // The smoke rises from one of the eight lamps of the ring, the one turned by 90 degrees, which
    // stands at the same place.
    Emit(point.AddChild("Flare", {kLandingRadius, 0.3f, 0}), smoke);
    AddLamp(point, Color::Hex(kRescueGreen), 10, kUp * 2.5f).intensity = 0.6f;
}

void BuildCapturePoint(SceneObject& point) {
    Show<FlagMesh>(point.AddChild("Flag"));
    SceneObject& ring = point.AddChild("Ring");
    Show<CaptureRingMesh>(ring).castShadows = false;
    // The dashes make the turning visible. The flag and the curtain are siblings of the ring and
    // stay still.
    ring.Add<Spin>(kUp * 6.0f);
    Show<CaptureCurtain>(point.AddChild("Curtain"), LightCurtain()).castShadows = false;
}

SpawnMarkerModel BuildSpawnMarker(SceneObject& spawnPoint) {
    SceneObject& marker = spawnPoint.AddChild("Marker");
    Show<BeaconMesh>(marker);
    Show<BeaconCurtain>(marker.AddChild("Curtain"), LightCurtain()).castShadows = false;
    // The sign is a child of the marker: it follows the marker, yet can be moved or turned alone.
    // Both are returned for that.
    SceneObject& sign = marker.AddChild("Sign", kUp * 2.6f);
    Show<PointerMesh>(sign);
    return {marker, sign};
}

}  // namespace art

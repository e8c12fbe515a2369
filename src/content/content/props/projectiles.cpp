/*
 * Builds the looks of the pooled projectiles. `BuildProjectile` finds the pool's row in
 * `kDesigns`, runs its build function on the object and returns its radius. The build functions
 * combine a mesh from `Show` with trails, emitters and lamps. Models that must point along their
 * flight go through `Flying`, which puts them on a child that `NoseFirst` turns, so the
 * projectile's own rotation stays untouched.
 */
#include "content/effects/particles.h"
#include "content/props/design_table.h"
#include "content/props/prop_parts.h"
#include "content/props/props.h"
#include "engine/render/line_renderer.h"

namespace art {

namespace {

// The end keeps the colour and loses just its alpha, so the hue holds while the trail fades. It
// also narrows to a quarter: 0.35 at the projectile becomes 0.0875 at the tail.
void Trail(SceneObject& projectile, Color color, float width, float seconds, Blend blend = Blend::Additive) {
    auto& trail = projectile.Add<TrailRenderer>();
    trail.time = seconds;
    trail.startWidth = width;
    trail.endWidth = width / 4;
    trail.startColor = color;
    trail.endColor = color.WithAlpha(0);
    trail.blend = blend;
}

void VapourTrail(SceneObject& projectile) { Trail(projectile, kWhite.WithAlpha(0.4f), 0.1f, 0.35f, Blend::Alpha); }

/// Leaves what `settings` describes behind, `rate` times a second.
void Shed(SceneObject& projectile, float rate, ParticleSettings settings) {
    // Replaces whatever rate the preset came with. `settings` is a copy, so the caller's own stays
    // as it was.
    settings.rate = rate;
    Emit(projectile, std::move(settings));
}

// Starts as a `Halo` and keeps what is not overwritten here. Alpha blending lets a dark swirl,
// such as the outer one of `BlackHole`, cover what is behind it; additive light could only
// brighten.
ParticleSettings Vortex(Color color, float size, float spin, ParticleFacing facing = ParticleFacing::Camera) {
    ParticleSettings vortex = Halo(color, size);
    vortex.texture = sprite::Swirl();
    vortex.blend = Blend::Alpha;
    vortex.facing = facing;
    vortex.spin = spin;
    return vortex;
}

// `top` is the height where the cap begins. The lever starts at the cap but ends at a fixed height
// of -0.03 and 0.088 out, just clear of the 0.082 radius of `FragMesh`; a thicker body would
// swallow it.
void Fuse(MeshBuilder& mesh, float top) {
    mesh.With(kBareSteel).Cylinder(kUp * top, kUp * (top + 0.05f), 0.026f, 6);
    mesh.Pipe({{0, top + 0.05f, 0}, {0, top + 0.02f, 0.06f}, {0, -0.03f, 0.088f}}, 0.012f, 4);
}

void FragMesh(MeshBuilder& mesh) {
    mesh.With({0x56663a, 0, 0x3f4b2b, 0.5f}).Ellipsoid({}, {0.082f, 0.1f, 0.082f});
    Fuse(mesh, 0.09f);
}

void CanisterMesh(MeshBuilder& mesh) {
    mesh.With({0xb02a22}).Cylinder(kDown * 0.1f, kUp * 0.1f, 0.065f);
    mesh.With(kWarningYellow).Cylinder(kUp * 0.02f, kUp * 0.06f, 0.068f);
    Fuse(mesh, 0.1f);
}

void BottleMesh(MeshBuilder& mesh) {
    mesh.With({0x3f7d3a}).Lathe({}, kUp, {{0.06f, -0.14f}, {0.06f, 0.04f}, {0.022f, 0.1f}, {0.022f, 0.18f}});
    mesh.With({0xe0d6b8})
        .Cylinder(kDown * 0.08f, kZero, 0.063f)
        .Cone(kUp * 0.17f, {0.04f, 0.27f, 0}, 0.018f, 0.035f, 4);
}

template <std::uint32_t kBody, std::uint32_t kBand>
void ShellMesh(MeshBuilder& mesh) {
    // Each pair is a radius and a distance along the axis. The axis is +Z because `NoseFirst`
    // points that side along the flight, and the last radius of 0 closes the nose.
    mesh.With({kBody}).Lathe({}, kForward, {{0.055f, -0.08f}, {0.06f, 0.03f}, {0.04f, 0.08f}, {0, 0.1f}});
    mesh.With({.rgb = kBand, .glow = 0.7f}).Cylinder(kForward * -0.04f, kZero, 0.064f);
}

void RocketMesh(MeshBuilder& mesh) {
    mesh.With(kArmyGreen).Cylinder(kForward * -0.25f, kForward * 0.1f, 0.055f);
    mesh.With({0xb02a22}).Lathe({}, kForward, {{0.055f, 0.08f}, {0.08f, 0.15f}, {0, 0.34f}});
    // Each outline reaches from -0.14 to 0.14 across the body, so two of them, a quarter turn
    // apart, make four fins.
    for (const float roll : {45.0f, 135.0f}) {
        const auto turned = mesh.Place({}, {0, 0, roll});
        mesh.With(kDarkSteel).Profile({{-0.3f, -0.14f}, {-0.12f, 0}, {-0.3f, 0.14f}}, 0.012f);
    }
}

void MineMesh(MeshBuilder& mesh) {
    mesh.With(kArmyGreen).Lathe({}, kUp, {{0.17f, -0.08f}, {0.22f, -0.04f}, {0.22f, 0.02f}, {0.14f, 0.07f}}, 10);
    mesh.With(kWarningYellow).Cylinder(kDown * 0.025f, kUp * 0.005f, 0.225f, 10);
    mesh.With(kRedLamp).Cylinder(kDown * 0.1f, kUp * 0.1f, 0.04f, 6);
}

// Colour and size are template arguments because `Show` takes a plain function and keeps one mesh
// for each. A radius of 26 becomes 0.26.
template <std::uint32_t kRgb, int kRadiusInCentimetres>
void OrbMesh(MeshBuilder& mesh) {
    mesh.With({.rgb = kRgb, .glow = 1, .grain = 0.15f}).Sphere({}, kRadiusInCentimetres / 100.0f, 10);
}

void BladeMesh(MeshBuilder& mesh) {
    mesh.With({.rgb = 0xd0d5da, .glow = 0.2f}).Prism(StarOutline(14, 0.46f, 0.6f), -0.012f, 0.012f);
    mesh.With({0xe8701c}).Cylinder(kDown * 0.04f, kUp * 0.04f, 0.17f, 6);
}

/// Turns a child the way its parent moves; the launch leaves most projectiles as they lay in their pool.
class NoseFirst : public Component {
    // A pooled projectile comes back somewhere else. Without the reset, its first frame would turn
    // it along the jump from where it last vanished.
    void OnEnable() override { last.reset(); }
    void OnLateFrame() override {
        // A body that has not moved keeps its rotation, as a step of zero length has no direction
        // to look along. A step from (0, 0, 0) to (1, 0, 0) turns the nose to +X.
        if (last && !Approximately(*last, Position())) Object().SetRotation(LookRotation(Position() - *last));
        last = Position();
    }

    // Empty from enabling until the first late frame, which therefore just records the position
    // and turns nothing.
    std::optional<Vector3> last;
};

// Returns the turning child, so that parts added to it, such as the exhaust of `Rocket`, follow
// the nose.
template <void (*kModel)(MeshBuilder&)>
SceneObject& Flying(SceneObject& projectile) {
    SceneObject& body = projectile.AddChild("Body");
    Show<kModel>(body);
    body.Add<NoseFirst>();
    return body;
}

// The mesh sits on the projectile itself and so shows the projectile's own rotation, unlike one
// made by `Flying`.
template <void (*kModel)(MeshBuilder&)>
void Thrown(SceneObject& projectile) {
    Show<kModel>(projectile);
    VapourTrail(projectile);
}

void Molotov(SceneObject& projectile) {
    Show<BottleMesh>(projectile);
    // Near the end of the cloth, which `BottleMesh` draws up to 0.27, so the fire rises from the
    // neck and not from the bottle's middle.
    SceneObject& wick = projectile.AddChild("Wick", kUp * 0.25f);
    Emit(wick, Halo(kFireOrange, 0.5f));
    Shed(wick, 70, Fireball(0.4f, 0.22f, {0, 0.3f}));
}

void Plasma(SceneObject& projectile) {
    Show<OrbMesh<0xc8ffd4, 11>>(projectile).castShadows = false;
    Emit(projectile, Halo(kPlasmaGreen, 1));
    Trail(projectile, kPlasmaGreen, 0.35f, 0.16f);
}

void DarkSphere(SceneObject& projectile) {
    Show<OrbMesh<0x4a1570, 26>>(projectile);
    Emit(projectile, Halo(kVoidViolet.WithAlpha(0.6f), 1.4f));
    Shed(projectile, 22, Smoke(Color::Hex(0x7030a8, 0.6f), 0.9f, 0.6f, {0, 0.5f}));
    AddLamp(projectile, kVoidViolet, 5).intensity = 0.6f;
}

// Has no mesh: the flame consists of its particles alone.
void Flame(SceneObject& projectile) { Shed(projectile, 22, Fireball(1.8f, 0.36f, {0, {0.5f, 2}})); }

void Grenade40(SceneObject& projectile) {
    Flying<ShellMesh<0x56663a, 0xe8b91f>>(projectile);
    VapourTrail(projectile);
}

void MedicShell(SceneObject& projectile) {
    Flying<ShellMesh<0xe2e5e6, 0x35d46a>>(projectile);
    Trail(projectile, kMedicGreen, 0.18f, 0.3f);
}

void Rocket(SceneObject& projectile) {
    // Lies behind the fins, which end at -0.3. As a child of the turning body it stays at the tail
    // whichever way the rocket flies.
    SceneObject& exhaust = Flying<RocketMesh>(projectile).AddChild("Exhaust", kForward * -0.36f);
    Emit(exhaust, Halo(kFireOrange, 0.9f));
    Trail(exhaust, kFireYellow, 0.22f, 0.06f);
    Shed(exhaust, 55, Smoke(Color::Hex(0xd0ccc4, 0.55f), 1.1f, 0.8f, {0, 0.4f}));
}

void Mine(SceneObject& projectile) {
    Show<MineMesh>(projectile);
    // A rate of 1.5 gives one flash every two thirds of a second, just above the lamp, whose top
    // is at 0.1.
    Shed(projectile.AddChild("Blink", kUp * 0.12f), 1.5f, Glow(Color::Hex(0xff3524), 0.7f, 0.3f));
}

void BlackHole(SceneObject& projectile) {
    Show<OrbMesh<0x050208, 55>>(projectile);
    Emit(projectile, Vortex(Color::Hex(0x2a0a4d, 0.9f), 5.5f, 240));
    Emit(projectile, Vortex(Color::Hex(0xc07aff), 3, 420));
    // Runs from alpha 0 to full violet, the reverse of a wave that fades as it spreads. The size
    // given here is a mere placeholder, since `size` and `growth` are set below.
    ParticleSettings inrush = Shockwave(kVoidViolet.WithAlpha(0), 0, 0.6f, ParticleFacing::Camera);
    // Keeps rings that are already out centred on the ball while it moves.
    inrush.localSpace = true;
    inrush.size = 7;
    inrush.growth = 0.15f;
    inrush.endColor = kVoidViolet;
    Shed(projectile, 2.5f, inrush);
    AddLamp(projectile, kVoidViolet, 9);
}

void FireBall(SceneObject& projectile) {
    Show<OrbMesh<0xffc84d, 15>>(projectile).castShadows = false;
    Emit(projectile, Halo(kFireOrange, 1.3f));
    Shed(projectile, 60, Fireball(0.8f, 0.3f, {0, 0.6f}));
}

void PushBall(SceneObject& projectile) {
    constexpr Color kField = Color::Hex(0x4be8f0);
    // The ball has no mesh either; the halo and the rings are all that shows its field.
    Emit(projectile, Halo(kField.WithAlpha(0.5f), 1.8f));
    Shed(projectile, 16, Shockwave(kField, 3.6f, 0.35f, ParticleFacing::Emitter));
}

void Saw(SceneObject& projectile) {
    SceneObject& blade = projectile.AddChild("Blade");
    Show<BladeMesh>(blade);
    // 1300 degrees a second is about 3.6 turns. The spin is on a child so that the vortices, which
    // are its siblings, do not turn with it.
    blade.Add<Spin>(kUp * 1300.0f);
    Emit(projectile.AddChild("VortexBlue"), Vortex(kArcBlue, 2.8f, 700, ParticleFacing::Up));
    SceneObject& red = projectile.AddChild("VortexRed");
    // Starts switched off while the blue one is on. Whoever swaps them finds both by their names,
    // so these must stay as they are.
    red.SetActive(false);
    Emit(red, Vortex(Color::Hex(0xff3524), 3, 900, ParticleFacing::Up));
    Shed(red, 40, Sparks(kFireOrange, 0.03f, 0.4f, {0, {4, 9}}));
}

// `radius` is written by hand and not measured from the mesh: "Plasma" reports 0.15 although its
// ball is drawn at 0.11. A change to a model does not carry over to it.
struct ProjectileDesign {
    std::string_view pool;
    float radius;
    void (*build)(SceneObject&);
};

// Both the list of names and the lookup read this table, so a new row is all that a new projectile
// needs besides its build function.
constexpr ProjectileDesign kDesigns[] = {
    {"Grenade", 0.1f, Thrown<FragMesh>}, {"IncendiaryGrenade", 0.1f, Thrown<CanisterMesh>},
    {"Molotov", 0.1f, Molotov},          {"Plasma", 0.15f, Plasma},
    {"DarkSphere", 0.28f, DarkSphere},   {"Flame", 0.5f, Flame},
    {"M79Grenade", 0.08f, Grenade40},    {"Rocket", 0.1f, Rocket},
    {"ProximityMine", 0.1f, Mine},       {"MedicGrenade", 0.08f, MedicShell},
    {"BlackHoleBall", 0.55f, BlackHole}, {"FireBall", 0.15f, FireBall},
    {"PushBall", 1.5f, PushBall},        {"Saw", 0.6f, Saw},
};

}  // namespace

std::vector<std::string_view> ProjectileNames() { return PoolNames<ProjectileDesign>(kDesigns); }

float BuildProjectile(SceneObject& projectile, std::string_view poolName) {
    // The lookup comes first, so an unknown name throws before anything has been added to the
    // projectile.
    const ProjectileDesign& design = DesignOf<ProjectileDesign>(kDesigns, poolName, "projectile");
    design.build(projectile);
    return design.radius;
}

}  // namespace art

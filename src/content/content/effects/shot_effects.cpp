// What a shot shows, from the muzzle to the wall.

#include "content/art/mesh_builder.h"
#include "content/effects/effects.h"
#include "content/effects/particles.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace art {

namespace {

// Under four frames at 60 frames a second.
constexpr float kFlashLife = 0.06f;

/// Moves a short line along its object's +Z at a bullet's pace.
class Streak : public Component {
public:
    explicit Streak(LineRenderer& line) : line(line) {}

private:
    static constexpr float kSpeed = 100;
    static constexpr float kLength = 5;

    // Puts the tail at the object's origin and the head 5 m ahead, so a tracer that is used again
    // starts at the muzzle.
    void OnEnable() override { Show(kLength); }
    void OnFrame() override { Show(head + kSpeed * Clock::Delta()); }

    // The first point is the tail and the second the head. After 0.1 s the head is at 5 + 10 = 15
    // m and the tail at 10 m.
    void Show(float distance) {
        head = distance;
        line->points = {kForward * (head - kLength), kForward * head};
    }

    Ref<LineRenderer> line;
    float head = 0;
};

// The colour is a template argument because a design holds a plain function pointer, which has no
// room for a value. Each colour thus becomes a function of its own.
template <std::uint32_t kRgb>
void Tracer(SceneObject& effect) {
    auto& line = effect.Add<LineRenderer>();
    // Streak writes its points relative to the object. In world space the line would fly from the
    // world's origin, whatever the gun's place and aim.
    line.useWorldSpace = false;
    line.startWidth = 0.03f;
    line.endWidth = 0.095f;
    // The start of the line is the tail, which is thin and fully transparent, so the streak fades
    // out behind its head.
    line.startColor = Color::Hex(kRgb, 0);
    line.endColor = Color::Hex(kRgb);
    // Added light would bleach the colours by day.
    line.blend = Blend::Alpha;
    // The line has to be added first, since Streak keeps a reference to it.
    effect.Add<Streak>(line);
}

void PlainFlash(SceneObject& effect) {
    ParticleSettings star = Starburst(kFireOrange, 0.62f, kFlashLife);
    star.blend = Blend::Alpha;
    // Only the start colour changes. The end colour is still the transparent orange from
    // Starburst, so the star turns from yellow to orange as it fades.
    star.color = kFireYellow;
    Emit(effect, star);
    Emit(effect, Starburst(Color::Hex(0xfff3d0), 0.42f, kFlashLife));
    // Three streaks within 7 degrees of the barrel, alive for 0.042 to 0.084 s. Without a texture
    // and with more stretch than Sparks gives, they read as one jet.
    ParticleSettings jet = Sparks(kFireOrange, 0.13f, kFlashLife * 1.4f, {3, {7, 14}, 7});
    jet.texture = nullptr;
    jet.stretch = 0.06f;
    Emit(effect.AddChild("Jet", kForward * 0.25f), jet);
}

void RichFlash(SceneObject& effect) {
    PlainFlash(effect);
    Emit(effect, Smoke(Color::Hex(0xcfcac0, 0.2f), 0.5f, 0.35f, {1, {2, 4}, 12}));
    AddLamp(effect, Color::Hex(0xffb860), 4.5f, kZero);  // The game fades it, by the graphics level.
}

void EnergyFlash(SceneObject& effect, Color color) {
    Emit(effect, Starburst(color, 0.7f, 0.12f));
    // The ring faces along the emitter, so it opens across the barrel wherever the gun points.
    Emit(effect, Shockwave(color, 0.9f, 0.2f, ParticleFacing::Emitter));
    Emit(effect, Sparks(color, 0.03f, 0.3f, {7, {3, 8}, 35}));
    AddFlash(effect, color, 6, 0.15s);
}

void FlameMuzzle(SceneObject& effect) {
    Emit(effect, Fireball(0.8f, 0.22f, {5, {4, 14}, 6}));
    AddFlash(effect, kFireOrange, 7, 0.15s);
}

void LauncherSmoke(SceneObject& effect) {
    Emit(effect, Starburst(kFireYellow, 0.7f, 0.08f));
    Emit(effect, Smoke(Color::Hex(0xc9c4ba, 0.5f), 0.9f, 0.8f, {5, {1, 6}, 22}));
}

void Shell(SceneObject& effect) {
    static const MeshPtr casing = Model([](MeshBuilder& mesh) {
        mesh.With({.rgb = 0xe6b84a, .glow = 0.2f}).Cylinder({0, 0, -0.5f}, {0, 0, 0.5f}, 0.2f, 4);
    });
    // Debris supplies the fall and the tumbling, and the mesh and size are then replaced. The 0.06
    // still matters, because the lifetime of 0.62 to 0.94 s was derived from it. The direction is
    // mostly to the side, partly up and a little back.
    ParticleSettings shell = Debris(kWhite, 0.06f, {1, {2.4f, 3.4f}, 14, Normalized(Vector3{1, 0.7f, -0.2f})});
    shell.mesh = casing;
    shell.size = 0.045f;
    Emit(effect, shell);
}

// The sprays keep the default direction, +Z, so the object has to face away from the surface for
// dust and chips to fly off it.
void Impact(SceneObject& effect) {
    Emit(effect, Smoke(Color::Hex(0xe6dcc8, 0.75f), 0.95f, 0.6f, {2, {0.8f, 2.6f}, 25}));
    Emit(effect, Sparks(kFireYellow, 0.025f, 0.3f, {5, {3, 8}, 55}));
    Emit(effect, Debris(Color::Hex(0x7a746a), 0.05f, {2, {2, 4.5f}, 40}));
    Emit(effect, Starburst(kFireYellow, 0.25f, 0.05f));
}

void Hole(SceneObject& effect) {
    constexpr float kWidth = 0.17f;
    static const MaterialPtr material =
        Material::Make({.texture = sprite::BulletHole(), .blend = Blend::Alpha, .decal = true});
    // Half a centimetre in front of the surface, so that the mark and the wall do not flicker
    // through each other.
    SceneObject& mark = effect.AddChild("Mark", kForward * 0.005f);
    mark.SetLocalScale(Vector3(kWidth));
    mark.Add<MeshRenderer>(Mesh::Quad(), material).castShadows = false;
}

// The shape picks both the texture and the scale. Each shape is a separate function with its own
// static material, shared by all its stains. The scale goes on the effect object itself, so a
// scale set before building is lost.
template <int kShape>
void Stain(SceneObject& effect) {
    static const MaterialPtr material = Material::Make(
        {.color = Color::Hex(0x7d0f10, 0.92f), .texture = sprite::Splat(kShape), .blend = Blend::Alpha, .decal = true});
    effect.SetLocalScale(Vector3(kShape == 0 ? 1.3f : 1.7f));
    effect.Add<MeshRenderer>(Mesh::Quad(), material).castShadows = false;
}

// A tracer's life also sets its reach: at 100 m/s it covers 100 m in its 1 s. RichFlash gets
// longer than PlainFlash because its smoke lives up to 0.35 s.
constexpr EffectDesign kDesigns[] = {
    {"GunFire", 0.35s, RichFlash},
    {"GunFireLow", 0.12s, PlainFlash},
    {"PlasmaMuzzle", 0.3s, [](SceneObject& effect) { EnergyFlash(effect, kPlasmaGreen); }},
    {"TeslaMuzzle", 0.3s, [](SceneObject& effect) { EnergyFlash(effect, Color::Hex(0xb0b8ff)); }},
    {"RailGunMuzzle", 0.3s, [](SceneObject& effect) { EnergyFlash(effect, kArcBlue); }},
    {"VoidMuzzle", 0.3s, [](SceneObject& effect) { EnergyFlash(effect, kVoidViolet); }},
    {"FlameMuzzle", 0.25s, FlameMuzzle},
    {"LauncherSmoke", 0.8s, LauncherSmoke},
    {"BulletShell", 0.9s, Shell},
    {"BulletTrail", 1s, Tracer<0xffe69c>},
    {"TracerYellow", 1s, Tracer<0xffd21f>},
    {"TracerGreen", 1s, Tracer<0x3dff5a>},
    {"TracerBlue", 1s, Tracer<0x3d9bff>},
    {"TracerRed", 1s, Tracer<0xff3d2a>},
    {"BurstEffect", 0.8s, Impact},
    {"BulletHole", 20s, Hole},
    {"BloodProjector01", 30s, Stain<0>},
    {"BloodProjector02", 30s, Stain<1>},
};

// This sets the number of points but not their positions, which have to be filled in before the
// beam spans anything. Two points make one straight segment, and the 14 of the lightning make 13
// that can bend.
void Beam(SceneObject& beam, Color color, float width, std::size_t points) {
    auto& line = beam.Add<LineRenderer>();
    line.startWidth = line.endWidth = width;
    line.startColor = line.endColor = color;
    line.points.resize(points);
}

}  // namespace

std::span<const EffectDesign> ShotEffects() { return kDesigns; }

void BuildRailBeam(SceneObject& beam) { Beam(beam, kArcBlue, 0.26f, 2); }

void BuildLightning(SceneObject& beam) { Beam(beam, Color::Hex(0xb8c8ff), 0.16f, 14); }

}  // namespace art

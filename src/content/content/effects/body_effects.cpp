// What happens to and around soldiers and zombies.

#include "content/art/mesh_builder.h"
#include "content/effects/effects.h"
#include "content/effects/particles.h"
#include "engine/render/mesh_renderer.h"

namespace art {

namespace {

constexpr Color kBlood = Color::Hex(0xc01616);
constexpr Color kToxin = Color::Hex(0x9fcf2e);
/// From where effects on a soldier are put, down to its chest.
constexpr Vector3 kDownToChest{0, -0.55f, 0};

// Turns Smoke into liquid: gravity pulls the blot down instead of lifting it, it shows at once,
// and it darkens while it fades. The spray leaves along the object's +Z, within `cone` degrees.
// Droplets are a twentieth of the blot's size, so 1.3 gives drops of up to 0.065 m.
void Splash(SceneObject& effect, Color color, float size, float cone) {
    ParticleSettings blot = Smoke(color, size, 0.35f, {2, {0.5f, 2.2f}, cone});
    blot.texture = sprite::Splat(0);
    blot.rotation = {0, 360};
    blot.gravity = 4;
    blot.fadeIn = 0;
    blot.endColor = color.Shaded(0.6f).WithAlpha(0.15f);
    Emit(effect, blot);
    Emit(effect, Droplets(color, size * 0.05f, {7, {1.5f, 5}, cone}));
}

void Heal(SceneObject& effect) {
    // Crosses appear for 0.4 s, about six at 16 a second, and live at most 0.8 s. The last is gone
    // at 1.2 s, which is the life in the table. With the object 2 m above the feet, they start
    // around 1.45 m.
    Emit(effect.AddChild("Crosses", kDownToChest), {.texture = sprite::Cross(),
                                                    .rate = 16,
                                                    .duration = 0.4f,
                                                    .box{0.45f, 0.4f, 0.45f},
                                                    .lifetime{0.5f, 0.8f},
                                                    .gravity = -2.5f,
                                                    .size{0.12f, 0.22f},
                                                    .rotation = 0,
                                                    .color = kMedicGreen,
                                                    .endColor = kMedicGreen.WithAlpha(0),
                                                    .fadeIn = 0.15f});
}

void Blow(SceneObject& effect) {
    Emit(effect, Starburst(Color::Hex(0xfff0d0), 0.9f, 0.12f));
    Emit(effect, Shockwave(kWhite.WithAlpha(0.25f), 1.7f, 0.2f, ParticleFacing::Camera));
    Emit(effect, Sparks(kFireYellow, 0.025f, 0.3f, {8, {3, 7}}));
}

void Turning(SceneObject& effect) {
    constexpr Color kCrimson = Color::Hex(0xff2a1f);
    SceneObject& heart = effect.AddChild("Heart", kUp);
    Emit(heart, Smoke(Color::Hex(0x6b0c0c, 0.85f), 2.2f, 1.3f, {7, {1, 5}, 90, kUp}));
    Emit(heart, Droplets(kBlood, 0.12f, {18, {3, 8}, 70, kUp}));
    Emit(heart, Glow(kCrimson, 4, 0.4f));
    Emit(effect.AddChild("Wave", kUp * 0.1f), Shockwave(kCrimson, 7, 0.6f));
    // A plain lamp, with no FadingLight that would overwrite the intensity each frame, so a value
    // set from outside stays.
    AddLamp(effect, kCrimson, 10, kUp).intensity = 1.3f;
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in
// EffectDesign. "HuDeadSound" builds nothing but needs its entry, since BuildEffect throws for a
// name that no table holds.
constexpr EffectDesign kDesigns[] = {
    {"BloodSplash", 0.6s, [](SceneObject& effect) { Splash(effect, kBlood, 1.3f, 45); }},
    {"BloodSplashHX", 0.6s, [](SceneObject& effect) { Splash(effect, Color::Hex(0xcfc8b4), 1, 45); }},
    {"BloodSplashHuman", 0.6s,
     [](SceneObject& effect) { Splash(effect.AddChild("Chest", kDownToChest), kBlood, 1.5f, 180); }},
    {"BloodSpray", 0.6s, [](SceneObject& effect) { Splash(effect, kBlood, 2, 25); }},
    {"HuDeadSound", 3s, [](SceneObject&) {}},
    {"MedicHealEffect", 1.2s, Heal},
    {"MeleeEffect", 0.4s, Blow},
    {"TranslatingRed", 1.4s, Turning},
};

/// A toxic haze within `radius`, with motes that rise through it.
void Miasma(SceneObject& effect, float radius, float density) {
    // Centres stay within about half the radius because the billows are wide. For 3 m they start
    // up to 1.65 m out on each axis and swell to about 3.3 m across, so their edges reach roughly
    // 3.3 m.
    const Vector3 area{radius * 0.55f, 0.3f, radius * 0.55f};
    ParticleSettings haze = Fumes(kToxin.WithAlpha(density), radius * 1.3f, radius * 1.1f, area);
    // Weaker than the lift of -2.2 from Fumes, so the haze hangs low.
    haze.gravity = -0.5f;
    // Starts the haze as if it had been running already, so the area is not empty when the object
    // is activated.
    haze.prewarm = true;
    Emit(effect, haze);
    Emit(effect, {.blend = Blend::Additive,
                  .rate = radius * 3,
                  .box = area * 1.3f,
                  .lifetime{1, 2},
                  .gravity = -0.8f,
                  .size{0.08f, 0.18f},
                  .color = kToxin,
                  .endColor = kToxin.WithAlpha(0),
                  .fadeIn = 0.2f});
}

}  // namespace

std::span<const EffectDesign> BodyEffects() { return kDesigns; }

// The flames live in the object's space, so they move with a running body instead of staying
// behind. They rise faster and die sooner than Flames would have them, which keeps them close to
// the body.
void BuildBurning(SceneObject& effect) {
    ParticleSettings flames = Flames(26, 1.1f, {0.28f, 0.4f, 0.28f});
    flames.localSpace = true;
    flames.gravity = -5;
    flames.lifetime = {0.35f, 0.6f};
    Emit(effect.AddChild("Flames", kDown * 0.15f), flames);
    Emit(effect.AddChild("Smoke", kUp * 0.6f), Fumes(kSoot.WithAlpha(0.4f), 2.5f, 1.1f, kZero));
}

void BuildStunMarker(SceneObject& effect) {
    constexpr int kBalls = 3;
    // Built on the first call and shared by all later markers.
    static const MeshPtr star = Model([](MeshBuilder& mesh) {
        mesh.With({.rgb = 0xffd83d, .glow = 1}).Profile(StarOutline(5, 0.045f, 0.105f), 0.035f);
    });
    for (int i = 0; i < kBalls; ++i) {
        // The balls stand at 0, 120 and 240 degrees, 0.34 m from the centre. Each is turned by the
        // same angle, so its own +X points outward. Only their starting places are set here.
        const Quaternion round = Euler(0, 360.0f * static_cast<float>(i) / kBalls, 0);
        SceneObject& ball = effect.AddChild("Ball", round * kRight * 0.34f);
        ball.SetLocalRotation(round);
        ball.Add<MeshRenderer>(star).castShadows = false;
    }
}

void BuildCatchAura(SceneObject& effect) {
    Emit(effect, Fumes(Color::Hex(0x3d0a12, 0.5f), 4, 1, {0.3f, 0.3f, 0.2f}));
    // The burst is 0, and the rate below makes a steady stream of drops from a ball 0.25 m in
    // radius. Being unlit, they keep their colour in the dark.
    ParticleSettings drops = Droplets(Color::Hex(0xff4a24), 0.05f, {0, {1, 3.5f}});
    drops.lit = false;
    drops.rate = 18;
    drops.radius = 0.25f;
    Emit(effect, drops);
}

void BuildCorrosion(SceneObject& effect) { Miasma(effect, 3, 0.3f); }

// Compared with BuildCorrosion, the haze has twice the opacity, and there are 12 motes a second
// instead of 9.
void BuildPoisonCloud(SceneObject& effect) { Miasma(effect, 4, 0.6f); }

void BuildSlimePuddle(SceneObject& effect) {
    constexpr float kRadius = 6;
    static const MaterialPtr slime = Material::Make({.color = Color::Hex(0x6f9c2c, 0.88f),
                                                     .texture = sprite::Pool(),
                                                     .blend = Blend::Alpha,
                                                     .emission{0.05f, 0.1f, 0},
                                                     .gloss = 0.8f,
                                                     .decal = true});
    // Pitched by 90 degrees, the object's -Z is up.
    SceneObject& pool = effect.AddChild("Pool", kForward * -0.04f);
    // The quad's front is its +Z. The half turn about Y points it along the object's -Z, which is
    // up, or the pool would show its back.
    pool.SetLocalEulerAngles({0, 180, 0});
    pool.SetLocalScale(Vector3(kRadius * 2.35f));
    pool.Add<MeshRenderer>(Mesh::Quad(), slime).castShadows = false;
    // The box is flat in Z because the pool lies in the XY plane. Bubbles start up to 3 m from the
    // centre on each axis and swell to 2.5 times their size as they fade.
    Emit(effect, {.texture = sprite::Ring(),
                  .rate = 9,
                  .box{kRadius / 2, kRadius / 2, 0},
                  .lifetime{0.6f, 1.2f},
                  .gravity = -0.6f,
                  .size{0.1f, 0.2f},
                  .growth = 2.5f,
                  .color = kToxin,
                  .endColor = kToxin.WithAlpha(0.3f)});
}

}  // namespace art

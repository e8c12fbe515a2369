// Explosions, and the fires that some of them leave.

#include "content/effects/particles.h"

namespace art {

namespace {

// Each burn time serves twice, as the effect's life in the table and as the length given to
// GroundFire, so the fire and its effect end together. GroundFire takes up to 2.4 s off it, so a
// burn has to be longer than that.
constexpr Seconds kNapalmBurn = 6s;
constexpr Seconds kMolotovBurn = 10s;
constexpr Seconds kIncendiaryBurn = 20s;

void Explosion(SceneObject& effect) {
    SceneObject& heart = effect.AddChild("Heart", kUp * 1.1f);
    // A speed of 0 leaves the dust spread through the box. The weaker lift, -1 where Smoke would
    // set -0.9 * 4.2 = -3.78, keeps it low.
    ParticleSettings dust = Smoke(Color::Hex(0xb5a894, 0.8f), 4.2f, 1.9f, {6, 0});
    dust.box = {2.8f, 0, 2.8f};
    dust.gravity = -1;
    dust.fadeIn = 0.15f;
    Emit(heart, dust);
    Emit(heart, Smoke(kSoot.WithAlpha(0.95f), 5.5f, 2.4f, {8, {4, 11}, 65, kUp}));
    Emit(heart, Fireball(5.2f, 0.6f, {10, {8, 22}, 80, kUp}));
    ParticleSettings core = Fireball(4, 0.35f, {4, {3, 10}, 60, kUp});
    core.blend = Blend::Additive;
    core.color = Color::Hex(0xffa890);  // Yellow added to yellow turns green.
    Emit(heart, core);
    Emit(heart, Starburst(Color::Hex(0xffe9b0), 7, 0.12f));
    Emit(heart, Sparks(kFireOrange, 0.09f, 1.1f, {26, {10, 24}, 85, kUp}));
    Emit(heart, Debris(Color::Hex(0x4d443c), 0.24f, {12, {6, 14}, 60, kUp}));

    // The ring lies flat and starts 15 / 6 = 2.5 m wide. The small lift keeps it off the ground
    // plane.
    Emit(effect.AddChild("Wave", kUp * 0.15f), Shockwave(Color::Hex(0xffd9a0, 0.4f), 15, 0.35f));
    AddFlash(effect, kFireOrange, 20, 0.5s, kUp * 1.5f);
}

void Dud(SceneObject& effect) {
    Emit(effect, Smoke(Color::Hex(0xa8a49c, 0.7f), 1.2f, 1.1f, {4, {0.5f, 2}}));
    Emit(effect, Sparks(kFireYellow, 0.03f, 0.4f, {8, {2, 6}}));
}

void PlasmaHit(SceneObject& effect) {
    Emit(effect, Smoke(Color::Hex(0x6fd08a, 0.55f), 1.3f, 0.7f, {3, {1, 3}}));
    Emit(effect, Starburst(kPlasmaGreen, 1.5f, 0.16f));
    Emit(effect, Sparks(kPlasmaGreen, 0.04f, 0.5f, {10, {3, 8}}));
}

// The ring faces the camera, because one that lies flat could be seen edge-on from beside a wall.
void PlasmaRicochet(SceneObject& effect) {
    Emit(effect, Shockwave(kPlasmaGreen, 1.8f, 0.25f, ParticleFacing::Camera));
    Emit(effect, Sparks(kPlasmaGreen, 0.04f, 0.5f, {12, {3, 9}}));
    AddFlash(effect, kPlasmaGreen, 6, 0.2s);
}

void VenomBurst(SceneObject& effect) {
    Emit(effect, Smoke(Color::Hex(0x6a2d9c, 0.8f), 4.4f, 1.4f, {9, {6, 15}, 85, kUp}));
    Emit(effect, Droplets(Color::Hex(0xb44df0), 0.2f, {24, {5, 13}, 90, kUp}));
    Emit(effect, Shockwave(kVoidViolet.WithAlpha(0.6f), 14, 0.45f));
    Emit(effect, Glow(kVoidViolet, 6, 0.25f));
    AddFlash(effect, kVoidViolet, 8, 0.3s);
}

void MedicBurst(SceneObject& effect) {
    SceneObject& heart = effect.AddChild("Heart", kUp * 0.3f);
    Emit(heart, Smoke(Color::Hex(0x9cf0b8, 0.45f), 3.2f, 1.3f, {6, {4, 10}, 85, kUp}));
    Emit(heart, Shockwave(kMedicGreen.WithAlpha(0.6f), 12, 0.6f));
    Emit(heart, {.texture = sprite::Cross(),
                 .burst = 16,
                 .box{3.2f, 0.2f, 3.2f},
                 .lifetime{0.8f, 1.4f},
                 .gravity = -2.5f,
                 .size{0.25f, 0.5f},
                 .rotation = 0,
                 .color = kMedicGreen,
                 .endColor = kWhite.WithAlpha(0),
                 .fadeIn = 0.15f});
    AddFlash(effect, kMedicGreen, 12, 0.6s, kUp);
}

/// Ground that burns within `radius`, and dies down by the end of `burn`.
void GroundFire(SceneObject& fire, float radius, Seconds burn) {
    // The half sizes are close to radius / √2, so the corners of the square reach about as far as
    // the radius: for 3 m, 2.16 * 1.414 is 3.05 m.
    const Vector3 area{radius * 0.72f, 0, radius * 0.72f};
    SceneObject& bed = fire.AddChild("Bed", kUp * 0.06f);
    Emit(bed, Scorch(radius * 2.9f, burn.count()));
    // The rate follows the square of the radius, so a larger fire is as dense as a small one: 40.5
    // flames a second for 3 m, 72 for 4 m.
    ParticleSettings flames = Flames(radius * radius * 4.5f, 1.9f, area);
    // New flames stop before the end, so that the last ones can burn down. A 6 s burn emits for
    // 5.4 s, and a flame lives 0.45 to 0.8 s. Smoke lives longer and so stops 2.4 s early.
    flames.duration = burn.count() - 0.6f;
    SceneObject& tongues = fire.AddChild("Flames", kUp * 0.7f);
    Emit(tongues, flames);
    // Emit took its own copy, so changing the settings now affects only this second, thinner
    // layer, which adds its light over the first.
    flames.blend = Blend::Additive;
    flames.rate /= 3;
    flames.color = kFireOrange;
    Emit(tongues, flames);
    ParticleSettings smoke = Fumes(kSoot.WithAlpha(0.45f), 2.2f, 2.8f, area * 0.7f);
    smoke.duration = burn.count() - 2.4f;
    Emit(fire.AddChild("Smoke", kUp * 1.6f), smoke);
    // A burst of 0 with a rate makes a steady stream. The negative gravity replaces the pull of 9
    // that Sparks sets, so embers rise.
    ParticleSettings embers = Sparks(kFireOrange, 0.04f, 1.3f, {0, {2, 5}, 30, kUp});
    embers.rate = 12;
    embers.duration = burn.count() - 1.2f;
    embers.box = area;
    embers.gravity = -2;
    Emit(bed, embers);
    AddLamp(fire, kFireOrange, radius * 3.2f, kUp * 1.2f).intensity = 1.3f;
}

void Ignition(SceneObject& effect) {
    Emit(effect.AddChild("Heart", kUp), Fireball(4, 0.65f, {9, {4, 14}, 88, kUp}));
    Emit(effect, Sparks(kFireOrange, 0.07f, 0.9f, {16, {6, 14}, 75, kUp}));
}

void NapalmBurst(SceneObject& effect) {
    Ignition(effect);
    // The patch gets a child of its own, so that it can be put on the ground apart from the burst.
    // Callers find it by the name "Fire". IncendiaryZone burns on the effect object itself and has
    // no such child.
    GroundFire(effect.AddChild("Fire"), 3, kNapalmBurn);
}

void MolotovBurst(SceneObject& effect) {
    Ignition(effect);
    Emit(effect, Debris(Color::Hex(0x4f8a4a), 0.1f, {8, {3, 7}, 65, kUp}));
    GroundFire(effect.AddChild("Fire"), 3, kMolotovBurn);
}

void IncendiaryZone(SceneObject& effect) {
    Ignition(effect);
    GroundFire(effect, 4, kIncendiaryBurn);
}

// A life has to outlast the effect's longest particle: the soot of Explosion lives up to 2.4 s,
// hence 2.5 s.
constexpr EffectDesign kDesigns[] = {
    {"GrenadeBurst", 2.5s, Explosion},
    {"DudSmoke", 1.2s, Dud},
    {"PlasmaSmokeBurst", 0.8s, PlasmaHit},
    {"PlasmaWallBurst", 0.6s, PlasmaRicochet},
    {"DarkSphereWallBurst", 1.5s, VenomBurst},
    {"MedicBurst", 1.5s, MedicBurst},
    {"FireBallBurst", kNapalmBurn, NapalmBurst},
    {"MolotovBurst", kMolotovBurn, MolotovBurst},
    {"IncendiaryEffect", kIncendiaryBurn, IncendiaryZone},
};

}  // namespace

std::span<const EffectDesign> BlastEffects() { return kDesigns; }

}  // namespace art

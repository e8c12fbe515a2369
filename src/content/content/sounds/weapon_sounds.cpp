/*
 * Builds the weapon sounds by layering filtered noise, gliding tones, thumps and ticks. `Shot` is
 * the common gunshot, set by a `Firearm`; some weapons use it as it is, while others add a tail, a
 * second action or more shots to it, and the rest have recipes of their own. `ChainGun` and
 * `Flame` finish as loops. The table at the end gives each name its number of takes, its peak and
 * its function.
 */
#include "content/sounds/recipes.h"

namespace content::sounds {
namespace {

struct Firearm {
    /// Where the blast's brightness starts, in hertz, and how fast it dies.
    float brightness;
    // Also scales the blast's length, its filter sweep and the punch, so a larger value stretches
    // the whole shot.
    float decay;
    /// The pitch of the punch under it.
    float body;
    // Amount of reverberation, from 0.4 for the smg to 1.5 for the sniper.
    float echo;
};

Wave Shot(const Firearm& gun, Take take) {
    // Leaves the blast room to die away: a rifle's 0.055 gives 0.385 s.
    const float length = gun.decay * 7;
    const Wave crack = Wave::Noise(0.03f, take).HighPass(2500).Struck(0.0003f, 0.005f);
    // The offsets of 10 and 20 keep the noise of blast and tick apart from that of the crack for
    // the few takes in use.
    const Wave blast = Wave::Noise(length, take + 10)
                           .LowPass(Glide(gun.brightness, 350, gun.decay * 0.7f), 1.1f)
                           .Struck(0.001f, gun.decay);
    // Crack, blast and punch are driven together and so merge into one bang. The tick joins after
    // the distortion and stays crisp, 45 ms behind.
    return blast.With(crack, 0.7f)
        .With(Thump(gun.body * 2.4f, gun.body * 0.6f, gun.decay * 0.8f), 0.8f)
        .Driven(2.4f)
        .With(Tick(3200 + 200.0f * take, 0.006f, take + 20), 0.12f, 0.045f)
        .Reverberated(gun.echo, 0.16f);
}

/// The two clacks of a pump or a bolt.
Wave Action(float pitch) { return Tick(pitch, 0.014f, 1).With(Tick(pitch * 1.5f, 0.01f, 2), 1, 0.12f); }

Wave Rifle(Take take) { return Shot({7500, 0.055f, 92, 0.6f}, take); }

// Neighbouring takes give the three shots different noise: take 1 plays rifles 1, 2 and 3, 60 ms
// apart.
Wave Burst(Take take) { return Rifle(take).With(Rifle(take + 1), 0.9f, 0.06f).With(Rifle(take + 2), 0.9f, 0.12f); }

Wave ChainGun(Take) {
    constexpr float kShotGap = 0.03f;
    Wave wave = Wave::Tone(0.7f, 400, Shape::Saw).BandPass(1600, 3).Gain(0.25f);
    for (Take shot = 0; shot < 24; ++shot) {
        // The shot number is the noise seed, so the 24 shots differ. The last one starts at 0.69
        // s, close to the end of the 0.7 s motor tone.
        wave = wave.With(Wave::Noise(0.06f, shot)
                             .LowPass(Glide(6000, 500, 0.015f))
                             .Struck(0.001f, 0.018f)
                             .With(Thump(200, 80, 0.01f)),
                         1, kShotGap * shot);
    }
    return wave.Driven(2).Looped(0.09f);
}

Wave Flame(Take) {
    return Wave::Noise(1.6f, 3)
        .LowPass(Drift(500, 1300, 14, 4))
        .With(Wave::Noise(1.6f, 5).BandPass(3500, 1), 0.12f)
        .With(Wave::Crackle(1.6f, 70, 6).LowPass(4000), 0.7f)
        .Looped(0.3f);
}

Wave Launcher(Take take) {
    return Thump(330, 95, 0.06f)
        .With(Wave::Noise(0.3f, take).BandPass(Glide(900, 280, 0.05f), 5).Struck(0.002f, 0.06f), 4)
        .With(Tick(2200, 0.008f, take), 0.4f)
        .Driven(1.5f)
        .Reverberated(0.5f, 0.12f);
}

Wave Rocket(Take take) {
    return Shot({3500, 0.09f, 60, 0.8f}, take)
        .With(Wave::Noise(1.2f, take).BandPass(Glide(2800, 500, 0.4f), 1).Struck(0.05f, 0.3f), 1.6f);
}

Wave Plasma(Take take) {
    // Each take starts 90 Hz higher: 1900, 1990, then 2080.
    return Wave::Tone(0.35f, Glide(1900 + 90.0f * take, 170, 0.05f), Shape::Saw)
        .LowPass(Glide(6000, 500, 0.09f), 4)
        .Struck(0.002f, 0.08f)
        .With(Thump(200, 60, 0.05f))
        .Reverberated(0.4f, 0.2f);
}

Wave Tesla(Take take) {
    return Wave::Tone(0.35f, Drift(70, 190, 60, take), Shape::Square)
        .HighPass(700)
        .With(Wave::Crackle(0.35f, 1500, take), 2)
        .Driven(3)
        .Struck(0.002f, 0.11f)
        .With(Thump(160, 60, 0.04f), 0.6f)
        .Reverberated(0.4f, 0.15f);
}

Wave Rail(Take take) {
    // The two tones glide almost in parallel and beat against each other, settling 7 Hz apart at
    // 240 and 247.
    return Shot({9000, 0.09f, 55, 1.1f}, take)
        .With(Wave::Tone(0.9f, Glide(4200, 240, 0.14f)).Struck(0.001f, 0.22f), 0.55f)
        .With(Wave::Tone(0.9f, Glide(4350, 247, 0.16f)).Struck(0.001f, 0.22f), 0.35f);
}

Wave Void(Take) {
    return Wave::Tone(0.9f, Glide(320, 38, 0.2f), Shape::Saw)
        .LowPass(Swing(500, 300, 13), 5)
        .Struck(0.03f, 0.3f)
        .Reverberated(0.8f, 0.3f);
}

Wave Push(Take take) {
    return Thump(240, 42, 0.12f)
        .With(Wave::Noise(0.6f, take).BandPass(Glide(300, 2200, 0.2f), 2).Struck(0.02f, 0.13f), 1.6f)
        .Reverberated(0.5f, 0.2f);
}

Wave Saw(Take take) {
    // The launch thump comes from `Launcher`, and the rising tone is the blade running up.
    return Launcher(take).With(
        Wave::Tone(0.6f, Glide(500, 1100, 0.15f), Shape::Saw).BandPass(3000, 2).Struck(0.03f, 0.2f));
}

constexpr Recipe kRecipes[] = {
    {"pistol", 3, 0.6f,
     [](Take take) {
         return Shot({6500, 0.035f, 130, 0.45f}, take);
     }},
    {"smg", 3, 0.55f,
     [](Take take) {
         return Shot({5200, 0.034f, 115, 0.4f}, take);
     }},
    {"rifle", 3, 0.65f, Rifle},
    {"burst", 2, 0.7f, Burst},
    {"machine_gun", 3, 0.7f,
     [](Take take) {
         return Shot({6200, 0.065f, 74, 0.6f}, take);
     }},
    {"shotgun", 2, 0.85f,
     [](Take take) {
         // The pump is added after the shot's echo and stays dry; its clacks fall at 0.3 and 0.42
         // s.
         return Shot({5500, 0.1f, 64, 0.8f}, take).With(Action(1300), 0.3f, 0.3f);
     }},
    {"sniper", 2, 0.9f,
     [](Take take) {
         // The bolt waits longer than the pump, with clacks at 0.55 and 0.67 s.
         return Shot({11000, 0.12f, 58, 1.5f}, take).With(Action(1900), 0.2f, 0.55f);
     }},
    {"chain_gun", 1, 0.6f, ChainGun},
    {"flame", 1, 0.55f, Flame},
    {"launcher", 2, 0.7f, Launcher},
    {"rocket", 1, 0.85f, Rocket},
    {"plasma", 3, 0.6f, Plasma},
    {"tesla", 3, 0.6f, Tesla},
    {"rail", 1, 0.9f, Rail},
    {"void", 1, 0.75f, Void},
    {"push", 1, 0.8f, Push},
    {"saw", 1, 0.7f, Saw},
};

}  // namespace

std::span<const Recipe> WeaponRecipes() { return kRecipes; }

}  // namespace content::sounds

/*
 * Builds the sounds of blasts, hits, pickups, steps and machines from noise, crackle, tones and
 * chimes. Some sounds reuse others: `Glass` runs into a `FireBurst`, and the small explosion is an
 * `Explosion` raised in pitch. Functions that leave their take unnamed use fixed seeds or none,
 * and the table lists a single take for them. The loops call `Looped` as their last step, after
 * all layers are in.
 */
#include "content/sounds/recipes.h"

namespace content::sounds {
namespace {

Wave Explosion(Take take) {
    // The blast is doubled and driven together with the thump. The crackle comes in after the
    // distortion, 0.15 s late, and so stays clear.
    return Wave::Noise(2.2f, take)
        .LowPass(Glide(5000, 130, 0.13f))
        .Struck(0.002f, 0.55f)
        .Gain(2)
        .With(Thump(120, 32, 0.28f))
        .Driven(2.2f)
        .With(Wave::Crackle(1.4f, 60, take).BandPass(2200, 1).Struck(0.15f, 0.4f), 1.2f, 0.15f)
        .Reverberated(1.0f, 0.15f);
}

Wave FireBurst(Take take) {
    return Wave::Noise(1.5f, take)
        .LowPass(Path({{0, 300}, {0.12f, 2400}, {1.2f, 300}}))
        .Struck(0.06f, 0.4f)
        .With(Thump(110, 45, 0.12f), 0.5f)
        .With(Wave::Crackle(1.4f, 50, take).LowPass(5000).Struck(0.2f, 0.6f));
}

Wave Glass(Take take) {
    Wave wave = Tick(5000, 0.03f, take);
    for (int shard = 0; shard < 9; ++shard) {
        // Reads a drifting curve at the whole times 0 to 8 to get nine scattered pitches, the same
        // ones for the same take.
        const float pitch = Drift(2600, 7000, 1, take)(static_cast<float>(shard));
        // Shards follow 28 ms apart, the last at 0.224 s, when the fire burst from 0.06 s is
        // already sounding.
        wave = wave.With(Chime(pitch, 0.03f), 0.4f, 0.028f * shard);
    }
    return wave.With(FireBurst(take), 1.6f, 0.06f);
}

Wave Heal(Take) {
    // Three rising chimes, 80 ms apart.
    return Tick(2500, 0.09f, 1)
        .With(Chime(523, 0.25f), 1, 0.03f)
        .With(Chime(659, 0.25f), 1, 0.11f)
        .With(Chime(988, 0.3f), 1, 0.19f)
        .Reverberated(0.6f, 0.25f);
}

Wave Zap(Take take) {
    return Wave::Tone(0.2f, Glide(1400, 200, 0.03f), Shape::Square)
        .With(Wave::Crackle(0.2f, 900, take), 2)
        .LowPass(4500)
        .Struck(0.001f, 0.045f);
}

Wave Splat(Take take) {
    // Normalizing before the thump joins keeps the balance between the two steady, however much
    // noise the moving band lets through.
    return Wave::Noise(0.5f, take)
        .BandPass(Drift(350, 1500, 45, take), 4)
        .Struck(0.004f, 0.11f)
        .Normalized()
        .With(Thump(150, 55, 0.05f), 0.8f);
}

Wave Spit(Take take) {
    return Wave::Noise(0.45f, take)
        .BandPass(Glide(500, 2400, 0.15f), 3)
        .Gain(Swing(0.7f, 0.3f, 38))
        .Struck(0.05f, 0.12f);
}

Wave Ricochet(Take take) {
    // Only take 0 whines loudly; the others are mostly the tick, with a faint tone that starts 500
    // Hz higher per take.
    return Tick(2400, 0.012f, take)
        .With(Wave::Tone(0.25f, Glide(3600 + 500.0f * take, 1500, 0.12f)).Struck(0.005f, 0.05f),
              take == 0 ? 0.3f : 0.08f);
}

Wave Teleport(Take) {
    return Wave::Tone(0.8f, Glide(180, 1700, 0.5f), Shape::Triangle)
        .Gain(Swing(0.6f, 0.4f, 24))
        .Faded(0.15f, 0.4f)
        .Reverberated(0.6f, 0.3f);
}

Wave Fire(Take) {
    return Wave::Noise(3.5f, 8)
        .LowPass(Drift(180, 520, 6, 9))
        .With(Wave::Crackle(3.5f, 28, 10).BandPass(2400, 0.8f), 1.6f)
        .Looped(0.5f);
}

Wave SawSpin(Take) {
    return Wave::Tone(1.25f, Swing(620, 14, 8), Shape::Saw)
        .BandPass(2600, 1.5f)
        .With(Wave::Noise(1.25f, 2).BandPass(5200, 3), 0.4f)
        .Looped(0.25f);
}

Wave VoidHum(Take) {
    // The saws lie 1.5 Hz apart, so they beat slowly, three times in two seconds.
    return Wave::Tone(2.5f, 46, Shape::Saw)
        .With(Wave::Tone(2.5f, 47.5f, Shape::Saw))
        .LowPass(Swing(380, 220, 3), 4)
        .Looped(0.5f);
}

Wave Helicopter(Take) {
    constexpr float kBladesPerSecond = 12;
    const auto blade = [](float time) {
        // The fraction of the current blade pass, from 0 up to 1. The cast cuts toward zero, which
        // fits times from 0 on.
        const float sincePass = time * kBladesPerSecond - static_cast<int>(time * kBladesPerSecond);
        // Loudest as a blade passes, then falling steeply: at 0.1 s the fraction is 0.2 and the
        // gain 0.15 + 0.512, about 0.66.
        return 0.15f + (1 - sincePass) * (1 - sincePass) * (1 - sincePass);
    };
    // Only the layers ahead of the blade gain pulse; the whine and the hiss added after it run
    // steadily. The length less the 0.25 given to the loop is 2 s, a whole 24 passes.
    return Wave::Noise(2.25f, 1)
        .LowPass(420, 1.5f)
        .Normalized()
        .With(Wave::Tone(2.25f, 60), 0.6f)
        .Gain(blade)
        .With(Wave::Tone(2.25f, 2900), 0.012f)
        .With(Wave::Noise(2.25f, 2).BandPass(1500, 1), 0.12f)
        .Looped(0.25f);
}

Wave Step(Take take) {
    // Takes 0 to 3 raise the thump from 125 to 152 Hz, so that steps in a row do not sound alike.
    return Thump(125 + 9.0f * take, 60, 0.02f)
        .With(Tick(800 + 130.0f * take, 0.016f, take), 0.5f)
        .With(Wave::Crackle(0.12f, 900, take).BandPass(2800, 1).Struck(0.01f, 0.035f), 0.9f, 0.02f);
}

// The small explosion shifts its take by 2, so its noise differs from that of the large one's
// takes 0 and 1.
constexpr Recipe kRecipes[] = {
    {"explosion", 2, 0.95f, Explosion},
    {"small_explosion", 2, 0.75f, [](Take take) { return Explosion(take + 2).Pitched(1.7f); }},
    {"fire_burst", 1, 0.8f, FireBurst},
    {"glass", 1, 0.8f, Glass},
    {"heal", 1, 0.5f, Heal},
    {"zap", 2, 0.4f, Zap},
    {"splat", 3, 0.6f, Splat},
    {"spit", 2, 0.55f, Spit},
    {"thud", 2, 0.55f, [](Take take) { return Thump(170, 60, 0.04f).With(Tick(700, 0.02f, take), 0.6f); }},
    {"ricochet", 3, 0.25f, Ricochet},
    {"mine_beep", 1, 0.3f, [](Take) { return Chime(1760, 0.03f).With(Chime(1760, 0.03f), 1, 0.12f); }},
    {"pick_up", 1, 0.5f, [](Take) { return Tick(1400, 0.02f, 1).With(Tick(2300, 0.015f, 2), 1, 0.09f); }},
    {"teleport", 1, 0.45f, Teleport},
    {"fire", 1, 0.45f, Fire},
    {"saw_spin", 1, 0.35f, SawSpin},
    {"void_hum", 1, 0.55f, VoidHum},
    {"helicopter", 1, 0.85f, Helicopter},
    {"step", 4, 0.3f, Step},
};

}  // namespace

std::span<const Recipe> WorldRecipes() { return kRecipes; }

}  // namespace content::sounds

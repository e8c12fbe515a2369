/*
 * Defines the interface and match-event sounds by layering the thumps, ticks and chimes of
 * recipes.h with tones and noise of their own. InterfaceRecipes hands out the table, in which a
 * function turns a take number into a wave. Each row has a single take, so the functions get take
 * 0 and the sounds do not vary. Levels inside a recipe set only the balance of its parts, as the
 * row's peak decides how loud the whole becomes.
 */
#include <initializer_list>

#include "content/sounds/recipes.h"

namespace content::sounds {
namespace {

/// Brassy notes one after another, each ringing on under the next.
Wave Fanfare(std::initializer_list<float> notes, float gap) {
    Wave wave;
    float start = 0;
    for (const float note : notes) {
        // The second tone lies slightly off the octave below: for a note of 110 it is 55.22
        // instead of 55, and the mismatch makes the pair beat slowly.
        const Wave horn = Wave::Tone(1.4f, note, Shape::Saw)
                              .With(Wave::Tone(1.4f, note * 0.502f, Shape::Saw))
                              .LowPass(Glide(note * 6, note * 2, 0.3f))
                              .Struck(0.04f, 0.4f);
        // A note lasts 1.4 seconds, far longer than the gap. With a gap of 0.28, three notes start
        // at 0, 0.28 and 0.56 and overlap.
        wave = wave.With(horn, 1, start);
        start += gap;
    }
    return wave.With(Thump(110, 45, 0.2f), 1.5f).Reverberated(1, 0.25f);
}

// The drive comes last so that thump and click distort together, as one blow.
Wave Melee(Take take) { return Thump(190, 52, 0.055f).With(Tick(950, 0.03f, take), 0.9f).Driven(2.2f); }

Wave Damaged(Take take) {
    return Thump(120, 40, 0.09f)
        .With(Wave::Noise(0.3f, take).LowPass(Glide(2600, 250, 0.05f)).Struck(0.002f, 0.07f), 1.3f)
        .Driven(2);
}

Wave Sweep(float from, float to) {
    return Wave::Tone(0.3f, Glide(from, to, 0.1f), Shape::Triangle).Struck(0.01f, 0.09f).Reverberated(0.3f, 0.2f);
}

Wave Captured(Take) {
    return Chime(587, 0.2f).With(Chime(740, 0.2f), 1, 0.12f).With(Chime(880, 0.35f), 1, 0.24f).Reverberated(0.7f, 0.2f);
}

Wave Siren(Take) {
    // Pairs of seconds and hertz. The last point, at 5, matches the length of both tones. The
    // second voice follows the same curve 1.2 times higher, at 768 Hz where the first has 640.
    const auto wail = Path({{0, 260}, {1.1f, 640}, {1.7f, 620}, {2.4f, 380}, {3.2f, 640}, {5, 240}});
    return Wave::Tone(5, wail, Shape::Saw)
        .With(Wave::Tone(
                  5, [&](float time) { return wail(time) * 1.2f; }, Shape::Triangle),
              0.8f)
        .LowPass(1900)
        .Faded(0.5f, 1.4f)
        .Reverberated(1.2f, 0.3f);
}

// The rows must last for the whole run, because the clips made from them keep references to them.
constexpr Recipe kRecipes[] = {
    {"melee", 1, 0.8f, Melee},
    {"damaged", 1, 0.7f, Damaged},
    {"spawn", 1, 0.4f, [](Take) { return Sweep(300, 1000); }},
    {"deSpawn", 1, 0.4f, [](Take) { return Sweep(900, 220); }},
    {"bullet", 1, 0.3f, [](Take) { return Chime(4100, 0.025f).With(Chime(5200, 0.02f), 0.6f, 0.07f); }},
    {"aim", 1, 0.3f, [](Take) { return Tick(1100, 0.025f, 1).With(Tick(2500, 0.008f, 2), 1, 0.06f); }},
    {"captured", 1, 0.55f, Captured},
    {"mainButton", 1, 0.4f, [](Take) { return Thump(260, 120, 0.03f).With(Chime(784, 0.06f), 0.5f, 0.02f); }},
    {"normalButton", 1, 0.28f, [](Take) { return Tick(1800, 0.006f, 1).With(Chime(1046, 0.018f)); }},
    {"nuke", 1, 0.6f, Siren},
    {"wave_start", 1, 0.55f,
     [](Take) {
         return Fanfare({110, 110, 131}, 0.28f);
     }},
    {"wave_end", 1, 0.55f,
     [](Take) {
         return Fanfare({196, 147, 196}, 0.22f);
     }},
};

}  // namespace

std::span<const Recipe> InterfaceRecipes() { return kRecipes; }

}  // namespace content::sounds

/*
 * Synthesizes the looping background sound of each scene in a fixed table. Functions such as Wind
 * or Crows each make one layer of kLength seconds, Mix adds a scene's layers at their levels, and
 * Ambience keeps one clip per scene. Ambience itself synthesizes nothing: the clip carries a
 * function that makes the wave when it is run. The seeds run from 1 to 16 without a repeat, so
 * that no two layers share their noise or timing; a new layer needs an unused one.
 */
#include <algorithm>
#include <map>
#include <stdexcept>

#include "content/sounds/recipes.h"
#include "content/sounds/sounds.h"

namespace content {
namespace {

using namespace sounds;

// Less the overlap, this is 14 seconds. Swings at 1/7 and 1/14 of a cycle per second complete two
// cycles and one in that time, so they meet in step where the loop closes.
constexpr float kLength = 16;
constexpr float kOverlap = 2;
constexpr float kPeak = 0.22f;

/// `event` at irregular times, about `gap` apart, each at its own pitch and loudness.
Wave Scattered(const Wave& event, float gap, std::uint32_t seed) {
    Wave wave = Wave::Silence(kLength);
    // Read at whole numbers as a row of repeatable random values. Each event uses up three: one
    // for its wait, one for its pitch and one for its loudness.
    const auto chance = Drift(0, 1, 1, seed);
    float turn = 0;
    // With chance between 0 and 1, waits run from 0.4 to 1.6 times the gap: crows, at a gap of 5,
    // come 2 to 8 seconds apart. The factor 1.3 leaves room at the end for an event slowed by a
    // low pitch, since 0.8 of the speed means 1.25 times the length.
    for (float time = gap * chance(turn++); time + event.Length() * 1.3f < kLength;
         time += gap * (0.4f + 1.2f * chance(turn++))) {
        wave = wave.With(event.Pitched(0.8f + 0.4f * chance(turn)), 0.3f + chance(turn + 1), time);
        turn += 2;
    }
    return wave;
}

Wave Wind() { return Wave::Noise(kLength, 1).BandPass(Drift(180, 620, 0.5f, 2), 2.2f).Gain(Drift(0.35f, 1, 0.4f, 3)); }

Wave Gale() {
    return Wave::Noise(kLength, 4)
        .BandPass(Drift(450, 1500, 0.7f, 5), 7)
        .With(Wave::Noise(kLength, 6).HighPass(3000), 0.03f)
        .Gain(Drift(0.3f, 1, 0.6f, 7));
}

Wave Rumble() { return Wave::Noise(kLength, 8).LowPass(Drift(55, 120, 0.3f, 9), 1.5f); }

Wave Hum() {
    return Wave::Tone(kLength, 50, Shape::Saw).LowPass(260).With(Wave::Noise(kLength, 10).BandPass(700, 0.8f), 0.35f);
}

// Cutoff and loudness swing at the same rate, so the surf is brightest, at 1850 Hz, when it is
// loudest, and dullest, at 350 Hz, when it is softest.
Wave Surf() { return Wave::Noise(kLength, 11).LowPass(Swing(1100, 750, 1 / 7.0f)).Gain(Swing(0.6f, 0.4f, 1 / 7.0f)); }

Wave Embers() { return Wave::Crackle(kLength, 14, 12).BandPass(2000, 0.8f); }

Wave Drips() {
    const Wave drip = Wave::Tone(0.1f, Glide(700, 1700, 0.03f)).Struck(0.002f, 0.02f);
    // The echo is added to the single drop, so it is repitched and scattered along with it.
    return Scattered(drip.Reverberated(1.2f, 0.7f), 1.3f, 13);
}

Wave Birds() {
    const Wave chirp = Wave::Tone(0.1f, Glide(2600, 4100, 0.04f)).Faded(0.02f, 0.05f);
    const Wave song = chirp.With(chirp, 1, 0.14f).With(chirp.Pitched(0.85f), 1, 0.3f);
    return Scattered(song.Reverberated(0.5f, 0.3f), 2.2f, 14);
}

Wave Crows() {
    const Wave caw = Wave::Tone(0.28f, Glide(520, 380, 0.2f), Shape::Saw).BandPass(1400, 3).Faded(0.04f, 0.12f);
    return Scattered(caw.With(caw, 0.8f, 0.42f).Reverberated(0.9f, 0.4f), 5, 15);
}

Wave Crickets() {
    // The swing at 28 Hz makes the trill. The one at 1.5 Hz has its negative half cut to zero, so
    // a third of a second of sound alternates with a third of silence.
    return Wave::Tone(kLength, 4300).Gain(Swing(0.5f, 0.5f, 28)).Gain([pulse = Swing(0, 1, 1.5f)](float time) {
        return std::max(pulse(time), 0.0f);
    });
}

Wave Clanks() { return Scattered(Chime(170, 0.15f).With(Chime(433, 0.1f), 0.6f).Reverberated(1.6f, 0.8f), 4.5f, 16); }

Wave Drone() {
    return Wave::Tone(kLength, 55, Shape::Saw)
        .With(Wave::Tone(kLength, 82.5f, Shape::Saw), 0.6f)
        .With(Wave::Tone(kLength, 130.5f, Shape::Saw).Gain(Swing(0.3f, 0.3f, 1 / 14.0f)))
        .LowPass(Swing(330, 150, 1 / 7.0f), 2);
}

struct Layer {
    Wave (*make)();
    float level;
};

Clip Mix(std::string name, std::vector<Layer> layers) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), [layers = std::move(layers)] {
                                                     Wave wave;
                                                     for (const Layer& layer : layers)
                                                         wave = wave.With(layer.make().Normalized(layer.level));
                                                     // Normalizing comes last because adding and
                                                     // overlapping layers change the peak. It also makes
                                                     // the layer levels relative: doubling all of a
                                                     // scene's levels would change nothing.
                                                     return wave.Looped(kOverlap).Normalized(kPeak);
                                                 }});
}

}  // namespace

Clip Ambience(std::string_view scene) {
    static const std::map<std::string_view, std::vector<Layer>> kMixes = {
        {"MainMenu", {{Drone, 1}, {Wind, 0.6f}, {Clanks, 0.25f}}},
        {"Isolated", {{Wind, 1}, {Crows, 0.25f}, {Rumble, 0.4f}}},
        {"Cache", {{Wind, 0.8f}, {Hum, 0.25f}, {Clanks, 0.3f}}},
        {"SandStorm", {{Gale, 1}, {Wind, 0.8f}, {Rumble, 0.5f}}},
        {"Village", {{Wind, 0.9f}, {Birds, 0.15f}, {Crows, 0.2f}}},
        {"DeadBlock", {{Rumble, 0.8f}, {Wind, 0.7f}, {Embers, 0.5f}, {Crows, 0.2f}}},
        {"Bunker", {{Hum, 0.6f}, {Rumble, 0.7f}, {Clanks, 0.4f}}},
        {"Peak", {{Gale, 0.8f}, {Wind, 1}}},
        {"Metro", {{Rumble, 1}, {Drips, 0.35f}, {Clanks, 0.4f}, {Hum, 0.2f}}},
        {"Parking", {{Hum, 0.4f}, {Wind, 0.5f}, {Drips, 0.3f}}},
        {"Forest", {{Wind, 0.9f}, {Birds, 0.25f}, {Crickets, 0.04f}}},
        {"Office", {{Hum, 0.6f}, {Wind, 0.3f}}},
        {"Facility", {{Hum, 0.8f}, {Drone, 0.3f}, {Clanks, 0.4f}}},
        {"Cliff", {{Surf, 0.7f}, {Gale, 0.6f}, {Crows, 0.15f}}},
        {"Ruins", {{Wind, 1}, {Embers, 0.35f}, {Crows, 0.3f}}},
        {"Cave", {{Rumble, 1}, {Drips, 0.6f}}},
        {"CoastalTown", {{Surf, 1}, {Wind, 0.4f}, {Birds, 0.1f}}},
        {"Ancient", {{Wind, 0.8f}, {Drone, 0.3f}, {Crickets, 0.05f}}},
    };
    static std::map<std::string_view, Clip> clips;

    const auto mix = kMixes.find(scene);
    if (mix == kMixes.end()) {
        throw std::invalid_argument("No ambience belongs to \"" + std::string(scene) + "\"");
    }
    // The key is the table's own view of a literal. The caller's text may be gone by the next
    // call, and a key that viewed it would dangle.
    Clip& clip = clips[mix->first];
    if (!clip) clip = Mix(std::string(scene), mix->second);
    return clip;
}

}  // namespace content

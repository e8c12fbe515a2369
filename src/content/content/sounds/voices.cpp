/*
 * Synthesizes the game's voices instead of playing recordings. `Say` looks up each letter as a
 * phoneme, turns the word into curves over time, and uses them to filter a saw tone mixed with
 * breath; the other functions distort, fade or echo the result and add mechanical ticks. A take
 * number varies the pitch, the noise seed and often the words. The recipe table ties each name to
 * a number of takes, a peak and the function that renders one take.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "content/sounds/recipes.h"

namespace content::sounds {
namespace {

/// One sound of speech: the mouth's three resonances, and how much voice and hiss it carries.
struct Phoneme {
    char letter;
    // In hertz, lowest first; `Say` gives each one its own band pass, so the order matters.
    std::array<float, 3> formants;
    // Gain of the buzzing source; at 0 the breath mixed into it is silent too.
    float voice;
    float hiss;
    // In seconds, before the throat's slowness stretches it.
    float length;
};

// `Say` uses the search result directly, so words may be spelled only with these letters and the
// space.
constexpr Phoneme kPhonemes[] = {
    {'a', {730, 1150, 2450}, 1, 0, 0.13f},        {'e', {540, 1800, 2500}, 1, 0, 0.11f},
    {'i', {300, 2200, 2950}, 0.9f, 0, 0.09f},     {'o', {520, 880, 2400}, 1, 0, 0.12f},
    {'u', {330, 850, 2250}, 0.9f, 0, 0.09f},      {'r', {360, 1100, 1450}, 0.7f, 0, 0.06f},
    {'l', {340, 1050, 2800}, 0.6f, 0, 0.06f},     {'m', {250, 950, 2200}, 0.35f, 0, 0.07f},
    {'n', {250, 1600, 2600}, 0.35f, 0, 0.07f},    {'d', {220, 1700, 2600}, 0.1f, 0.1f, 0.05f},
    {'b', {200, 800, 2200}, 0.08f, 0, 0.05f},     {'g', {220, 1900, 2400}, 0.1f, 0.1f, 0.05f},
    {'v', {240, 1100, 2300}, 0.3f, 0.15f, 0.05f}, {'t', {350, 1750, 2650}, 0, 0.5f, 0.04f},
    {'s', {350, 1600, 2700}, 0, 0.6f, 0.09f},     {' ', {450, 1400, 2450}, 0, 0, 0.04f},
};

struct Throat {
    float pitch;
    /// How far the pitch wavers, as a fraction of it.
    float rasp;
    // Noise mixed into the source ahead of the formant filters, so it takes on the vowel's shape.
    float breath;
    float slowness;
};

/// Says `letters`, spelled in the phonemes above, on a pitch that rises and then falls away.
Wave Say(std::string_view letters, const Throat& throat, std::uint32_t seed) {
    using Points = std::vector<std::pair<float, float>>;
    std::array<Points, 3> formants;
    Points voice, hiss;
    float length = 0;
    for (const char letter : letters) {
        const Phoneme& phoneme = *std::ranges::find(kPhonemes, letter, &Phoneme::letter);
        const float span = phoneme.length * throat.slowness;
        // Each phoneme holds its values from 30% to 70% of its span, which leaves the rest for the
        // change to its neighbour. In "ra" at slowness 1, r holds from 0.018 to 0.042 s and a from
        // 0.099 to 0.151 s.
        for (const float time : {length + span * 0.3f, length + span * 0.7f}) {
            for (std::size_t i = 0; i < formants.size(); ++i) {
                formants[i].emplace_back(time, phoneme.formants[i]);
            }
            voice.emplace_back(time, phoneme.voice);
            hiss.emplace_back(time, phoneme.hiss);
        }
        length += span;
    }

    // Factors on the pitch: a throat of 118 starts near 109, peaks near 136 and ends near 87.
    const auto melody = Path({{0, 0.92f}, {length * 0.35f, 1.15f}, {length, 0.74f}});
    const auto waver = Drift(1 - throat.rasp, 1 + throat.rasp, 70, seed);
    const Wave cords = Wave::Tone(
                           length, [&](float time) { return throat.pitch * melody(time) * waver(time); }, Shape::Saw)
                           .With(Wave::Noise(length, seed), throat.breath)
                           .Gain(Path(voice));
    // The three resonances filter the same source side by side. The hiss skips them and has its
    // own seed, so t and s are heard although their voice is 0.
    return cords.BandPass(Path(formants[0]), 6)
        .With(cords.BandPass(Path(formants[1]), 9), 1.1f)
        .With(cords.BandPass(Path(formants[2]), 11), 0.8f)
        .With(Wave::Noise(length, seed + 1).HighPass(3500).Gain(Path(hiss)), 0.15f)
        .Faded(0.02f, length / 6)
        .Normalized();
}

/// A line over the radio, between two bursts of static.
Wave Radio(std::string_view letters, Take take) {
    const Wave line = Say(letters, {118 + 14.0f * take, 0.02f, 0.1f, 1}, take).Driven(3.5f);
    // The line starts at 0.08 s and the closing tick comes 0.02 s after its end. The filters come
    // last, so static and speech share one narrow band.
    return Tick(2200, 0.02f, take)
        .With(line.With(Wave::Noise(line.Length(), take), 0.05f), 1, 0.08f)
        .With(Tick(2600, 0.035f, take + 1), 0.7f, line.Length() + 0.1f)
        .HighPass(420)
        .LowPass(3100);
}

Wave Growl(Take take) {
    constexpr std::array kMoans{"uaar", "roaa", "gruo", "maao", "eaar", "ruuam"};
    // `at` throws past the last moan, so the recipe may not list more than six takes.
    return Say(kMoans.at(take), {58 + 11.0f * take, 0.3f, 0.55f, 3.1f}, take)
        .Gain(Drift(0.35f, 1, 32, take))
        .Driven(3)
        .LowPass(2800)
        .Faded(0.15f, 0.4f)
        .Reverberated(0.4f, 0.12f);
}

Wave Bite(Take take) {
    // The call lasts 0.19 * 1.3, about 0.25 s, so the snap at 0.2 s lands just before its end.
    return Say("ra", {110 + 15.0f * take, 0.35f, 0.9f, 1.3f}, take)
        .Driven(3)
        .With(Tick(1500, 0.025f, take).With(Thump(180, 70, 0.03f)), 1, 0.2f);
}

/// The magazine comes out and goes in behind the call.
Wave Reload(Take take) {
    constexpr std::array kCalls{"riloudin", "riloud", "gaver mi"};
    // The longest call ends near 0.6 s, so the last three clicks fall after it.
    return Say(kCalls.at(take), {150 + 9.0f * take, 0.03f, 0.15f, 0.95f}, take)
        .Driven(1.8f)
        .Gain(0.55f)
        .With(Tick(1700, 0.014f, take), 0.9f, 0.1f)
        .With(Tick(900, 0.02f, take).With(Thump(220, 110, 0.015f), 0.5f), 1, 1.0f)
        .With(Tick(2600, 0.012f, take), 0.9f, 1.3f)
        .With(Tick(1900, 0.016f, take), 1, 1.42f);
}

Wave Death(Take take) {
    return Say("aaau", {205 - 25.0f * take, 0.09f, 0.35f, 1.9f}, take)
        .Driven(2.2f)
        .Faded(0.03f, 0.45f)
        .Reverberated(0.5f, 0.15f);
}

constexpr float kRadioPeak = 0.45f;

constexpr Recipe kRecipes[] = {
    {"growl", 6, 0.6f, Growl},
    {"bite", 3, 0.6f, Bite},
    {"reload", 3, 0.55f, Reload},
    {"death", 2, 0.7f, Death},
    {"radio_report", 2, kRadioPeak, [](Take take) { return Radio(take ? "redi" : "ies ser", take); }},
    {"radio_move", 2, kRadioPeak, [](Take take) { return Radio(take ? "muvin" : "on it", take); }},
    {"radio_teleport", 1, kRadioPeak, [](Take take) { return Radio("inbaund", take); }},
    {"radio_standby", 2, kRadioPeak, [](Take take) { return Radio("standin bai", take); }},
    {"radio_wait", 1, kRadioPeak, [](Take take) { return Radio("not redi", take); }},
    {"radio_not_enough", 1, kRadioPeak, [](Take take) { return Radio("negativ", take); }},
};

}  // namespace

std::span<const Recipe> VoiceRecipes() { return kRecipes; }

}  // namespace content::sounds

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/wave.h"

namespace content::sounds {

using synth::Drift;
using synth::Glide;
using synth::Path;
using synth::Shape;
using synth::Swing;
using synth::Wave;

/// Which of a sound's takes is being made, from 0. It seeds the noise and varies the details.
using Take = std::uint32_t;

struct Recipe {
    std::string_view name;
    Take takes;
    /// How loud its loudest sample is made, which sets the balance between sounds.
    float peak;
    Wave (*make)(Take);
};

std::span<const Recipe> WeaponRecipes();
std::span<const Recipe> WorldRecipes();
std::span<const Recipe> VoiceRecipes();
std::span<const Recipe> InterfaceRecipes();

/// A falling low tone: the body of a shot, a blow or a step.
inline Wave Thump(float from, float to, float decay) {
    return Wave::Tone(decay * 6, Glide(from, to, decay / 2)).Struck(0.002f, decay);
}

/// A burst of noise around one frequency: a click, a scrape or a hiss.
inline Wave Tick(float frequency, float decay, std::uint32_t seed) {
    return Wave::Noise(decay * 6, seed).BandPass(frequency, 2).Struck(0.001f, decay).Normalized();
}

/// A bell-like note.
inline Wave Chime(float frequency, float decay) {
    return Wave::Tone(decay * 5, frequency)
        .With(Wave::Tone(decay * 5, frequency * 2.01f).Struck(0.001f, decay / 2), 0.35f)
        .Struck(0.004f, decay);
}

}  // namespace content::sounds

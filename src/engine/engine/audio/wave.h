#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

/// The means to make sounds from code. Times are seconds and frequencies hertz throughout.
namespace synth {

constexpr int kSampleRate = 32000;

/// A value that may change over the length of a sound: a number, or a function of time.
class Curve {
public:
    Curve(float constant) : at([constant](float) { return constant; }) {}
    template <class F>
    requires std::is_invocable_r_v<float, F, float> Curve(F function) : at(std::move(function)) {}

    float operator()(float time) const { return at(time); }

private:
    std::function<float(float)> at;
};

/// Starts at `from` and settles on `to`, covering about two thirds of the way in `lag`.
Curve Glide(float from, float to, float lag);
/// Straight lines through (time, value) points, level before the first and after the last.
Curve Path(std::vector<std::pair<float, float>> points);
/// Swings by `depth` around `centre`, `rate` times a second.
Curve Swing(float centre, float depth, float rate);
/// Drifts at random between `low` and `high`, with about `rate` turns a second.
Curve Drift(float low, float high, float rate, std::uint32_t seed);

enum class Shape { Sine, Triangle, Saw, Square };

/// Mono samples, nominally within -1..1. Operations return a changed copy, so that they chain.
class Wave {
public:
    Wave() = default;

    static Wave Silence(float length);
    /// White noise. The same seed gives the same samples.
    static Wave Noise(float length, std::uint32_t seed);
    static Wave Tone(float length, const Curve& frequency, Shape shape = Shape::Sine);
    /// Single clicks of random strength, about `rate` a second: fire, rain, gravel.
    static Wave Crackle(float length, float rate, std::uint32_t seed);

    [[nodiscard]] Wave LowPass(const Curve& cutoff, float resonance = 0.7f) const;
    [[nodiscard]] Wave HighPass(const Curve& cutoff, float resonance = 0.7f) const;
    [[nodiscard]] Wave BandPass(const Curve& centre, float resonance) const;
    [[nodiscard]] Wave Gain(const Curve& gain) const;
    /// Rises over `attack`, then dies away, to about a third in each `decay`.
    [[nodiscard]] Wave Struck(float attack, float decay) const;
    /// Fades in over `in` and out over the last `out`.
    [[nodiscard]] Wave Faded(float in, float out) const;
    /// Soft saturation; more `amount` is louder and rougher.
    [[nodiscard]] Wave Driven(float amount) const;
    /// Adds the echo of a space, which lengthens the wave by `tail`.
    [[nodiscard]] Wave Reverberated(float tail, float wet) const;
    /// Played `factor` times as fast and as high.
    [[nodiscard]] Wave Pitched(float factor) const;
    /// Scaled so that its loudest sample is `peak`. Silence stays silence.
    [[nodiscard]] Wave Normalized(float peak = 1) const;
    /// Blends the last `overlap` into the start and cuts it off, so that it repeats with no seam.
    [[nodiscard]] Wave Looped(float overlap) const;
    /// With `layer` mixed in from time `start`, growing to hold it.
    [[nodiscard]] Wave With(const Wave& layer, float gain = 1, float start = 0) const;

    std::span<const float> Samples() const { return samples; }
    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
    float Peak() const;

private:
    enum class Band { Low, Middle, High };
    Wave Filtered(Band band, const Curve& frequency, float resonance) const;

    std::vector<float> samples;
};

}  // namespace synth

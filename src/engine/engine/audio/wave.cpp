/*
 * Builds sounds as arrays of samples: generators make a wave, and each operation returns a changed
 * copy, so a sound is a chain of calls. Settings that move over time come as curves. Tones and
 * filters read them once per control block, while `Gain` draws lines between its readings and
 * carries the fades and the scaling. Randomness is a hash of seed and position, so equal arguments
 * give equal samples.
 */
#include "engine/audio/wave.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Curves change slowly, so they are read once for this many samples.
constexpr std::size_t kControlBlock = 8;

// Drops any fraction of a sample; a negative length gives none.
std::size_t SampleCount(float length) { return static_cast<std::size_t>(std::max(length, 0.0f) * kSampleRate); }

float TimeOf(std::size_t sample) { return static_cast<float>(sample) / kSampleRate; }

/// A repeatable value in 0..1 for a seed and a position, apart from the game's random source.
float Hash(std::uint32_t seed, std::size_t position) {
    auto bits = static_cast<std::uint32_t>(position) * 0x9E3779B1u + seed * 0x85EBCA77u + 1;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352Du;
    bits = (bits ^ (bits >> 15)) * 0x846CA68Bu;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result stays below 1.
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) / (1 << 24);
}

// Expects a phase from 0 up to 1. The triangle starts at its peak, 4 * 0.5 - 1 = 1, and reaches -1
// at 0.5.
float Oscillate(Shape shape, float phase) {
    switch (shape) {
        case Shape::Sine: return std::sin(2 * kPi * phase);
        case Shape::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Shape::Saw: return 2 * phase - 1;
        case Shape::Square: return phase < 0.5f ? 1 : -1;
    }
    return 0;
}

}  // namespace

Curve Glide(float from, float to, float lag) {
    return [=](float time) { return to + (from - to) * std::exp(-time / lag); };
}

Curve Path(std::vector<std::pair<float, float>> points) {
    return [points = std::move(points)](float time) {
        // Points must be in order of time, and there must be at least one. Two at the same time
        // make a jump, with the second holding from that time on.
        const auto next = std::ranges::find_if(points, [&](auto p) { return p.first > time; });
        if (next == points.begin()) return points.front().second;
        if (next == points.end()) return points.back().second;
        const auto last = std::prev(next);
        return std::lerp(last->second, next->second, (time - last->first) / (next->first - last->first));
    };
}

Curve Swing(float centre, float depth, float rate) {
    return [=](float time) { return centre + depth * std::sin(2 * kPi * rate * time); };
}

Curve Drift(float low, float high, float rate, std::uint32_t seed) {
    return [=](float time) {
        // `turn` picks two neighbouring random values and `part` is the way between them; the
        // easing is level at both ends, so turns have no kink. At rate 2, time 0.75 lies halfway
        // between values 1 and 2.
        const auto turn = static_cast<std::size_t>(time * rate);
        const float part = time * rate - static_cast<float>(turn);
        const float eased = part * part * (3 - 2 * part);
        return std::lerp(low, high, std::lerp(Hash(seed, turn), Hash(seed, turn + 1), eased));
    };
}

Wave Wave::Silence(float length) {
    Wave wave;
    wave.samples.resize(SampleCount(length));
    return wave;
}

Wave Wave::Noise(float length, std::uint32_t seed) {
    Wave wave = Silence(length);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) wave.samples[i] = 2 * Hash(seed, i) - 1;
    return wave;
}

Wave Wave::Tone(float length, const Curve& frequency, Shape shape) {
    Wave wave = Silence(length);
    float phase = 0;
    float step = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The phase is summed up rather than computed from the time, so a sweeping frequency never
        // makes it jump. 320 Hz adds 0.01 per sample, a cycle every 100 samples.
        if (i % kControlBlock == 0) step = frequency(TimeOf(i)) / kSampleRate;
        wave.samples[i] = Oscillate(shape, phase);
        phase += step;
        phase -= std::floor(phase);
    }
    return wave;
}

Wave Wave::Crackle(float length, float rate, std::uint32_t seed) {
    Wave wave = Silence(length);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // At 32 clicks a second, one sample in 1000 passes. The strength needs another seed: the
        // values that pass are all small and would make every click close to -1.
        if (Hash(seed, i) < rate / kSampleRate) wave.samples[i] = 2 * Hash(seed + 1, i) - 1;
    }
    return wave;
}

// A state-variable filter, which stays stable while its frequency is swept.
Wave Wave::Filtered(Band band, const Curve& frequency, float resonance) const {
    Wave wave = *this;
    const float damping = 1 / resonance;
    float slope = 0, bandState = 0, lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kControlBlock == 0) {
            // The clamp holds the frequency between 9.6 and 15040 Hz, since the tangent grows
            // without bound toward half the sample rate.
            slope = std::tan(kPi * std::clamp(frequency(TimeOf(i)) / kSampleRate, 0.0003f, 0.47f));
        }
        // Solves the three outputs of this sample together, from the states that the previous one
        // left.
        const float high = (samples[i] - (damping + slope) * bandState - lowState) / (1 + slope * (slope + damping));
        const float middle = slope * high + bandState;
        const float low = slope * middle + lowState;
        bandState = slope * high + middle;
        lowState = slope * middle + low;
        // A band-pass peaks at `resonance`, so multiplying by its inverse brings the peak to 1.
        // The other two bands keep their boost.
        wave.samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return wave;
}

Wave Wave::LowPass(const Curve& cutoff, float resonance) const { return Filtered(Band::Low, cutoff, resonance); }

Wave Wave::HighPass(const Curve& cutoff, float resonance) const { return Filtered(Band::High, cutoff, resonance); }

Wave Wave::BandPass(const Curve& centre, float resonance) const { return Filtered(Band::Middle, centre, resonance); }

Wave Wave::Gain(const Curve& gain) const {
    Wave wave = *this;
    float from = gain(0);
    for (std::size_t start = 0; start < samples.size(); start += kControlBlock) {
        // The end of one block is the start of the next, so the gain has no steps that would
        // click.
        const float to = gain(TimeOf(start + kControlBlock));
        const std::size_t end = std::min(start + kControlBlock, samples.size());
        for (std::size_t i = start; i < end; ++i) {
            wave.samples[i] *= from + (to - from) * static_cast<float>(i - start) / kControlBlock;
        }
        from = to;
    }
    return wave;
}

Wave Wave::Struck(float attack, float decay) const {
    // Both branches meet at 1 when the attack ends. The exponential never reaches zero, so the
    // last eighth is faded out.
    return Gain([=](float time) { return time < attack ? time / attack : std::exp((attack - time) / decay); })
        .Faded(0, Length() / 8);
}

Wave Wave::Faded(float in, float out) const {
    return Gain([=, length = Length()](float time) {
        // With `in` or `out` at 0 its comparison never holds, so that fade is skipped and nothing
        // is divided by 0.
        const float rising = time < in ? time / in : 1;
        // `Gain` may read the curve past the end of the wave, hence the floor at 0.
        const float left = std::max(length - time, 0.0f);
        return rising * (left < out ? left / out : 1);
    });
}

Wave Wave::Driven(float amount) const {
    Wave wave = *this;
    // The result stays within -1..1. An amount of 3 lifts 0.1 to 0.29 but takes 1 only to 0.995.
    for (float& sample : wave.samples) sample = std::tanh(sample * amount);
    return wave;
}

Wave Wave::Reverberated(float tail, float wet) const {
    constexpr std::array kEchoDelays{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f, 0.0671f};
    constexpr float kLevelAfterTail = 0.002f;
    constexpr float kBrightness = 0.45f;

    Wave wave = With(Silence(Length() + tail));
    // Each delay line is fed from this copy, so that none echoes another's output.
    const std::vector<float> dry = wave.samples;
    for (const float delay : kEchoDelays) {
        // Repeated passes bring an echo to `kLevelAfterTail` after `tail`, which must be above 0.
        // A delay of 0.0533 in a tail of 1.066 makes 20 passes at 0.73 each.
        const float feedback = std::pow(kLevelAfterTail, delay / tail);
        std::vector<float> line(SampleCount(delay));
        float dulled = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring: the slot holds what was written one delay ago and must be read
            // before it is overwritten.
            float& slot = line[i % line.size()];
            // A simple low-pass inside the loop, so echoes lose treble with each pass.
            dulled += kBrightness * (slot - dulled);
            wave.samples[i] += dulled * wet / 2;
            slot = dry[i] + dulled * feedback;
        }
    }
    return wave.Faded(0, tail / 4);
}

Wave Wave::Pitched(float factor) const {
    Wave wave = Silence(Length() / factor);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // A float would have too few bits left for the fraction far into a long wave.
        const double source = static_cast<double>(i) * factor;
        const auto before = static_cast<std::size_t>(source);
        // The last sample has no successor to blend with; what is left stays silent.
        if (before + 1 >= samples.size()) break;
        wave.samples[i] =
            std::lerp(samples[before], samples[before + 1], static_cast<float>(source - static_cast<double>(before)));
    }
    return wave;
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave Wave::Normalized(float peak) const {
    const float loudest = Peak();
    return loudest > 0 ? Gain(peak / loudest) : *this;
}

Wave Wave::Looped(float overlap) const {
    Wave wave = *this;
    // At most half, so that the start and the end being blended do not overlap.
    const std::size_t blended = std::min(SampleCount(overlap), samples.size() / 2);
    const std::size_t kept = samples.size() - blended;
    for (std::size_t i = 0; i < blended; ++i) {
        const float part = static_cast<float>(i) / static_cast<float>(blended);
        // The squared weights add up to 1, which keeps the loudness even across unrelated
        // stretches. The first sample becomes the one at `kept`, which followed the last sample
        // that remains, so the repeat joins up.
        wave.samples[i] = samples[i] * std::sqrt(part) + samples[kept + i] * std::sqrt(1 - part);
    }
    wave.samples.resize(kept);
    return wave;
}

Wave Wave::With(const Wave& layer, float gain, float start) const {
    Wave wave = *this;
    const std::size_t offset = SampleCount(start);
    // A negative start counts as 0. Even an empty layer lengthens the wave to `start`.
    wave.samples.resize(std::max(samples.size(), offset + layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) {
        wave.samples[offset + i] += layer.samples[i] * gain;
    }
    return wave;
}

}  // namespace synth

/*
 * Draws all its numbers from one 64-bit state that `Bits` advances, so a seed and the order of
 * calls fix every result.
 */
#include "engine/math/random.h"

#include <random>

std::uint32_t RandomSource::Bits() {
    // SplitMix64.
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

int RandomSource::Range(int low, int high) {
    // 64 bits, as the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{high} - low;
    // Scales 32 random bits to 0..span-1: with a span of 10, 0x80000000 gives 5. A reversed range
    // counts down, so 5 to 2 gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>(Bits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

// 24 bits fit a float exactly, and both 0 and 1 can occur.
float RandomSource::Value() { return static_cast<float>(Bits() >> 8) / 0xFFFFFF; }

float RandomSource::Range(float low, float high) { return low + (high - low) * Value(); }

Vector3 RandomSource::OnUnitSphere() {
    // Equal bands of height cover equal areas of a sphere, so an even height spreads the points
    // evenly.
    const float height = Range(-1.f, 1.f);
    const float radius = std::sqrt(1 - height * height);
    const float turn = Range(0.f, 2 * kPi);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the root, points would crowd the centre.
    return direction * std::cbrt(Value());
}

Vector2 RandomSource::InsideUnitCircle() {
    const float turn = Range(0.f, 2 * kPi);
    return Vector2(std::cos(turn), std::sin(turn)) * std::sqrt(Value());
}

RandomSource& Random::Source() {
    static RandomSource source(std::random_device{}());
    return source;
}

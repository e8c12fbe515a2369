#pragma once

// Chance that depends only on a place, so that every peer builds the same map, with or without a window.

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace content {

constexpr std::uint32_t Scramble(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    std::uint32_t bits = a * 0x9E3779B1u + b * 0x85EBCA77u + c * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

/// 0 up to 1.
constexpr float Roll(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0) {
    return static_cast<float>(Scramble(a, b, c) >> 8) / (1 << 24);
}

/// Each component from -1 up to 1.
inline Vector3 Jitter(std::uint32_t a, std::uint32_t b) {
    return Vector3(Roll(a, b, 1), Roll(a, b, 2), Roll(a, b, 3)) * 2.f - 1.f;
}

/// `choices` must not be empty.
template <class T>
const T& PickOne(const std::vector<T>& choices, std::uint32_t seed) {
    return choices[Scramble(seed) % choices.size()];
}

/// Smooth noise from 0 to 1 with one swell a unit, which repeats after `periodX` by `periodY` units.
inline float Swell(float x, float y, int periodX = 1 << 12, int periodY = 1 << 12) {
    const float left = std::floor(x), bottom = std::floor(y);
    const auto at = [&](int right, int up) {
        const auto wrapped = [](float whole, int period) {
            return (static_cast<int>(whole) % period + period) % period;
        };
        return Roll(wrapped(left + right, periodX), wrapped(bottom + up, periodY), periodX + periodY);
    };
    const float across = SmoothStep(x - left);
    return ::Lerp(::Lerp(at(0, 0), at(1, 0), across), ::Lerp(at(0, 1), at(1, 1), across), SmoothStep(y - bottom));
}

}  // namespace content

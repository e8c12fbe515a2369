#pragma once

#include <cstdint>

#include "engine/math/vector.h"

/// A small, repeatable source of chance. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    std::uint32_t Bits();
    /// From `low` up to, but not including, `high`; `low` when they are equal.
    int Range(int low, int high);
    float Range(float low, float high);
    /// 0 to 1.
    float Value();
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The game's shared source, seeded anew in each process. Looks and sounds keep a `RandomSource` of their own, so
/// that a seeded match plays the same with and without a window.
namespace Random {

RandomSource& Source();
inline void Seed(std::uint64_t seed) { Source() = RandomSource(seed); }
inline int Range(int low, int high) { return Source().Range(low, high); }
inline float Range(float low, float high) { return Source().Range(low, high); }
inline float Value() { return Source().Value(); }
inline Vector3 OnUnitSphere() { return Source().OnUnitSphere(); }
inline Vector3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
inline Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }

}  // namespace Random

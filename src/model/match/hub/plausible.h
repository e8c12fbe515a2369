#pragma once

#include "engine/math/vector.h"

// The wire lets every finite number through, but arithmetic on the largest ones overflows. The host takes a client's
// numbers only where they could come from a map.

inline bool IsPlausible(float value) {
    constexpr float kFarBeyondAnyMap = 10000;
    return std::abs(value) < kFarBeyondAnyMap;
}

inline bool IsPlausible(Vector3 point) { return IsPlausible(point.x) && IsPlausible(point.y) && IsPlausible(point.z); }

/// A rotation has a length of about 1.
inline bool IsPlausible(Quaternion rotation) {
    const float squaredLength = glm::dot(rotation, rotation);
    return squaredLength > 0.5f && squaredLength < 2;
}

template <class... Values>
bool ArePlausible(const Values&... values) {
    return (IsPlausible(values) && ...);
}

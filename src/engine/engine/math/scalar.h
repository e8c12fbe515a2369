#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Not a number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
/// `t` is limited to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
/// Where `value` lies between the two, limited to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Eases in and out; `t` is limited to 0..1.
constexpr float SmoothStep(float t) { return Clamp01(t) * Clamp01(t) * (3 - 2 * Clamp01(t)); }
float MoveTowards(float from, float to, float maxStep);

/// Wraps into 0 up to, but not including, `length`.
float Repeat(float value, float length);
/// The shortest turn in degrees from one angle to the other, -180 to 180.
float DeltaAngle(float from, float to);

// Conversions that are defined for every float: they saturate, and not a number gives 0.

/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

/// The shortest form with at most seven digits: "0.1", "3", "1E+07".
std::string FloatToText(float value);

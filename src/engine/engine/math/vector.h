#pragma once

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees, and positive pitch looks down.
// Vectors start as zero and rotations as none. No function here makes NaN of a zero vector or rotation.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< Its constructor takes w first.
using Matrix4 = glm::mat4;

constexpr Vector3 kZero{0, 0, 0};
constexpr Vector3 kRight{1, 0, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kDown{0, -1, 0};
constexpr Vector3 kForward{0, 0, 1};
constexpr Quaternion kNoRotation{1, 0, 0, 0};

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float SquaredLength(Vector3 v) { return Dot(v, v); }
inline float Length(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
/// The same vector without its height.
inline Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

/// Zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);
/// `t` is limited to 0..1.
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// 0 to 180; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
/// -180 to 180, positive when the turn about `axis` is.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Equal but for rounding: less than 0.00001 apart.
bool Approximately(Vector3 a, Vector3 b);
bool IsFinite(Vector3 v);

/// No rotation for a zero quaternion.
Quaternion Normalized(Quaternion q);
/// Of a unit quaternion.
inline Quaternion Inverse(Quaternion q) { return {q.w, -q.x, -q.y, -q.z}; }
/// Roll about Z, then pitch about X, then yaw about Y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +Z to `forward`; no rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The shortest turn from one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Along the shorter arc; `t` is limited to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
/// 0 to 180.
float Angle(Quaternion a, Quaternion b);
bool IsFinite(Quaternion q);

/*
 * Vector and rotation maths that gives a defined answer where a direction is missing. Most of it
 * rests on the `Normalized` functions, which turn a vanishing input into zero or no rotation;
 * callers then test for that exact value.
 */
#include "engine/math/vector.h"

namespace {

constexpr float kTiny = 1e-5f;

// Crossing with a nearly parallel axis would give almost zero, so a steep `unit` is crossed with
// forward instead of up.
Vector3 AnyPerpendicular(Vector3 unit) { return Normalized(Cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : kZero;
}

Vector2 Normalized(Vector2 v) { return Vector2(Normalized(Vector3(v, 0))); }

Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * Clamp01(t); }

Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * Clamp01(t); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero distance matters when `maxStep` is negative, as the division would
    // otherwise be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 ClampLength(Vector3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return v - unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
    if (a == kZero || b == kZero) return 0;
    // `atan2` needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // digits.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Forward to right about up is +90, as their cross product points up.
    return Dot(axis, Cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

bool Approximately(Vector3 a, Vector3 b) { return SquaredLength(a - b) < kTiny * kTiny; }

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(Quaternion q) { return IsFinite(Vector3(q.x, q.y, q.z)) && std::isfinite(q.w); }

Quaternion Normalized(Quaternion q) {
    const float length = std::sqrt(glm::dot(q, q));
    // An infinite length is refused too, and NaN fails the first comparison.
    return length > kTiny && std::isfinite(length) ? q * (1 / length) : kNoRotation;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quaternion Euler(Vector3 degrees) {
    // Quaternions take half angles, so degrees are halved and converted in one step.
    const Vector3 half = degrees * Radians(0.5f);
    // The rightmost factor turns first: roll, then pitch, then yaw.
    return Quaternion(std::cos(half.y), 0, std::sin(half.y), 0) * Quaternion(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quaternion(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vector3 ToEuler(Quaternion q) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(q));
    const Vector3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    // Forward's height alone gives the pitch, negated because positive pitch looks down.
    Vector3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Straight up or down, yaw and roll are one turn; it is reported as yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    // Without the cut-off, a rounding error just below 0 would be reported as nearly 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(Degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    const Vector3 right = Normalized(Cross(up, forward));
    // `forward` runs along `up`, which leaves no sideways axis to build from.
    if (right == kZero) return FromToRotation(kForward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // Opposite directions make both parts of the quaternion below vanish, so a half turn about
    // some perpendicular stands in.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(from));
    // Adding 1 to the cosine halves the angle: at 90 degrees the parts are 1 and 1, which is a
    // half angle of 45.
    return Normalized(Quaternion(1 + cosine, Cross(from, to)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // `q` and `-q` are the same rotation; flipping the sign picks the nearer of the two.
    return Normalized(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(Normalized(from), Normalized(to), Clamp01(t)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(Normalized(a)) * Normalized(b);
    // The absolute value treats `q` and `-q` alike and keeps the result within 180.
    return Degrees(2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

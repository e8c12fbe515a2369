#pragma once

#include <algorithm>

/// How far a gun's shots stray: each shot widens it, up to what the gun's accuracy allows, and it closes again over
/// time.
class ShotSpread {
public:
    /// Accuracy 100 never strays, and 0 strays the most; others are brought into that range.
    void SetAccuracy(int accuracy) {
        widest = static_cast<float>(100 - std::clamp(accuracy, 0, 100)) * kPerAccuracyPoint;
    }
    void Widen() { current = current < widest ? current + kPerShot : widest; }
    void Settle(float seconds) { current = std::max(current - kRecoveryPerSecond * seconds, 0.0f); }
    void Reset() { current = 0; }
    float Current() const { return current; }

private:
    static constexpr float kPerAccuracyPoint = 0.001f;
    static constexpr float kPerShot = 0.01f;
    static constexpr float kRecoveryPerSecond = 0.05f;

    float widest = 0;
    float current = 0;
};

#pragma once

#include <chrono>
#include <cstdint>

using namespace std::chrono_literals;

/// A span of time. `0.5s` and `2s` convert to it; a number from a table is `Seconds(value)`.
using Seconds = std::chrono::duration<float>;

constexpr Seconds kPhysicsStep = 0.02s;

/// Game time and real time, both moved only by the frame loop, so that tests can drive them by hand.
/// Game time is scaled and has long stalls clamped; real time has neither.
class Clock {
public:
    /// Seconds of game time since the process began.
    static float Now() { return static_cast<float>(static_cast<double>(gameTime.count()) * 1e-6); }
    /// This frame's game time in seconds; inside a physics step, the step's.
    static float Delta() { return delta; }
    static double RealNow() { return static_cast<double>(realTime.count()) * 1e-6; }
    static float RealDelta() { return realDelta; }
    static std::uint64_t Frame() { return frame; }

    /// The exact readings, for those who must not drift over days.
    static std::chrono::microseconds GameTime() { return gameTime; }
    static std::chrono::microseconds RealTime() { return realTime; }

    /// Game seconds to one real second.
    static inline float scale = 1;

private:
    friend class FrameLoop;
    static inline std::chrono::microseconds gameTime{};
    static inline std::chrono::microseconds realTime{};
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline std::uint64_t frame = 0;
};

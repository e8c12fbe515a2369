#pragma once

#include <chrono>
#include <functional>

#include "engine/scene/clock.h"

/// The places in a frame at which the engine's other parts work, in order.
enum class Phase {
    Input,       ///< The window's events.
    Receive,     ///< Messages from other peers.
    Widgets,     ///< Pointer and keys reach the widgets.
    Physics,     ///< Once a physics step, after the components' `OnStep`. Frames, timers and routines follow.
    Navigation,  ///< Agents move.
    Animation,   ///< Bones move. The components' `OnLateFrame` follows.
    Effects,     ///< Particles, trails and sound. Destruction follows.
    Send,        ///< Messages to other peers. A requested scene load follows.
    Draw,
};

/// Drives the process: in real time with `Run`, or by hand with `Step`.
class FrameLoop {
public:
    /// Adds work to a phase for the rest of the process. A part of the engine does this once, when first used.
    static void EveryFrame(Phase phase, std::function<void()> work);

    /// One frame, after `elapsed` of real time.
    static void Step(Seconds elapsed);
    /// Frames with a `Pacer` until the application quits; then `Shutdown`.
    static void Run();
    /// Tells all components of the quit and destroys all objects.
    static void Shutdown();

    /// A frame never covers more game time than this.
    static constexpr Seconds kLongestFrame = 0.333s;

    /// Frames in real time at the application's frame rate, sleeping in between. Without a window a `Wakeup` ends the
    /// sleep early with a frame in between, which leaves the times of the rate's own frames as they were.
    class Pacer {
    public:
        /// Sleeps until the next frame is due or the process is woken, then runs that frame.
        void Step();

    private:
        using Steady = std::chrono::steady_clock;
        Steady::time_point previous = Steady::now();
        Steady::time_point due = previous;
        bool woken = false;
    };
};

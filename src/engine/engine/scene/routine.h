#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/clock.h"

/// What a routine waits for. Made by the functions below and given to `co_await`.
struct Pause {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    Seconds length{};
};

/// Waits for game time, and at least until the next frame.
inline Pause Wait(Seconds length) { return {Pause::Kind::GameTime, length}; }
inline Pause WaitRealTime(Seconds length) { return {Pause::Kind::RealTime, length}; }
inline Pause NextFrame() { return Wait(0s); }
/// Waits until the late frames have run.
inline Pause EndOfFrame() { return {Pause::Kind::EndOfFrame}; }

/// A coroutine of a component, started with `Component::Run`. It may `co_await` a pause or another routine, whose
/// exception it then receives. Parameters must be taken by value: the routine outlives its starting call.
class [[nodiscard]] Routine {
public:
    /// Where a chain of routines stands: shared by all its links, read by the scheduler.
    struct Position {
        std::coroutine_handle<> innermost;
        Pause pause;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct PauseAwaiter {
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };
    struct CallAwaiter {
        Handle inner;
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Handle outer) const;
        void await_resume() const;
    };
    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Position* position = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        // Declared, so that the promise is no aggregate and is never built from the routine's arguments.
        promise_type() {}
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        PauseAwaiter await_transform(Pause pause) {
            position->pause = pause;
            return {};
        }
        CallAwaiter await_transform(Routine&& inner) { return {inner.handle}; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Routines;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

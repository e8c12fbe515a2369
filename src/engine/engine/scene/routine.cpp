/*
 * Passes control directly between nested routines and keeps the shared position on the innermost
 * one, which is the one the scheduler must resume.
 */
#include "engine/scene/routine.h"

std::coroutine_handle<> Routine::CallAwaiter::await_suspend(Handle outer) const {
    inner.promise().caller = outer;
    inner.promise().position = outer.promise().position;
    inner.promise().position->innermost = inner;
    return inner;
}

void Routine::CallAwaiter::await_resume() const {
    if (inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Handle finished) const noexcept {
    auto& promise = finished.promise();
    // The outermost routine has no caller, so control returns to whoever resumed it.
    if (!promise.caller) return std::noop_coroutine();
    promise.position->innermost = promise.caller;
    return promise.caller;
}

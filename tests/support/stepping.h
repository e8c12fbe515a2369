#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/clock.h"

constexpr Seconds kTestFrame = 0.02s;

/// One frame on the hand-driven clock.
void StepFrame(Seconds length = kTestFrame);
/// As many frames as cover `span`.
void Advance(Seconds span, Seconds frame = kTestFrame);
/// Steps until the condition holds; false when `limit` of game time has passed first.
[[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, Seconds limit);
/// For sockets and other processes: steps frames in real time until the condition holds; false after the deadline.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition, Seconds deadline = 60s);
/// Loads a registered scene and runs it up to its components' start.
void LoadScene(std::string_view name);

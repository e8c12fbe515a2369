#pragma once

#include <chrono>
#include <string_view>

/// A benchmark is written as a test, with the tests' fixtures, and reports what it measures:
///
///     TEST_F(HostedMatch, Rooms) { ...; bench::Report("room_ready_s", seconds); }
///
/// Each runs in a process of its own. Nothing but its figures is shown, unless it fails.
namespace bench {

/// Prints "name: number".
void Report(std::string_view name, double value);

/// The processor time that this thread has used, which other programs on the machine hardly change.
std::chrono::duration<double, std::milli> CpuTime();

/// The processor time that a process has used, all its threads and the kernel's work for it: this one by default.
std::chrono::duration<double, std::milli> ProcessCpuTime(int processId = 0);

/// The resident memory of a process, this one by default, in kilobytes as the kernel counts them.
double ResidentKb(int processId = 0);

}  // namespace bench

/*
 * Runs each chosen benchmark in a forked child, and supplies the clocks and memory reading that
 * benchmarks use. The parent lists the registered tests, keeps those whose full name contains the
 * first argument, and waits for one child before it forks the next. A child's output goes to a
 * temporary log, which is shown only on failure, while Report writes past it to the real standard
 * output. The exit code is 0 only if some benchmark matched and all of them passed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>

#include "bench/bench.h"

namespace {

/// The figure that matters most comes first.
constexpr std::string_view kHeadline = "Fight.";

// In a child this becomes a duplicate of standard output, made before that is turned to the log.
int figures = STDOUT_FILENO;

std::vector<std::string> BenchmarksNamed(std::string_view part) {
    const auto& all = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const auto& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t)
            names.push_back(fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name()));
    }
    std::erase_if(names, [&](const std::string& name) { return name.find(part) == std::string::npos; });
    // Stable, so both groups keep the order of registration.
    std::ranges::stable_partition(names, [](const std::string& name) { return name.starts_with(kHeadline); });
    return names;
}

bool RunAlone(const std::string& name) {
    const std::unique_ptr<FILE, int (*)(FILE*)> log(std::tmpfile(), std::fclose);
    // Without a log there is no fork, and -1 leads to the failure message below.
    const pid_t child = log ? fork() : -1;
    if (child == 0) {
        figures = dup(STDOUT_FILENO);
        dup2(fileno(log.get()), STDOUT_FILENO);
        dup2(fileno(log.get()), STDERR_FILENO);
        GTEST_FLAG_SET(filter, name);
        std::exit(RUN_ALL_TESTS());
    }
    int status = -1;
    if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
    if (log) {
        // The child wrote through the same open file, so its offset stands at the end.
        std::rewind(log.get());
        for (int c = std::fgetc(log.get()); c != EOF; c = std::fgetc(log.get())) std::fputc(c, stderr);
    }
    fmt::print(stderr, "The benchmark {} has failed.\n", name);
    return false;
}

}  // namespace

void bench::Report(std::string_view name, double value) {
    constexpr double kWholeFrom = 100;
    dprintf(figures, "%s: %.*f\n", std::string(name).c_str(), value < kWholeFrom ? 2 : 0, value);
}

std::chrono::duration<double, std::milli> bench::CpuTime() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

std::chrono::duration<double, std::milli> bench::ProcessCpuTime(int processId) {
    clockid_t clock = CLOCK_PROCESS_CPUTIME_ID;
    // A process that has gone reads as zero.
    if (processId != 0 && clock_getcpuclockid(processId, &clock) != 0) return {};
    timespec used{};
    clock_gettime(clock, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

double bench::ResidentKb(int processId) {
    std::ifstream status(processId == 0 ? std::string("/proc/self/status") : fmt::format("/proc/{}/status", processId));
    // The number follows its label; a missing file or label leaves the result at 0.
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes;
}

int main(int count, char** arguments) {
    std::signal(SIGPIPE, SIG_IGN);
    testing::InitGoogleTest(&count, arguments);
    // InitGoogleTest takes its own flags out of the arguments first.
    const auto names = BenchmarksNamed(count > 1 ? arguments[1] : "");
    if (names.empty()) fmt::print(stderr, "No benchmark has that name.\n");
    bool allRan = !names.empty();
    // RunAlone stands first, so that one failure does not keep the rest from running.
    for (const std::string& name : names) allRan = RunAlone(name) && allRan;
    return allRan ? 0 : 1;
}

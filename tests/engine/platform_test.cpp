#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/platform/application.h"
#include "engine/platform/large_pages.h"
#include "engine/platform/preferences.h"
#include "engine/platform/process.h"
#include "engine/platform/wakeup.h"
#include "engine/scene/frame_loop.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using PlatformTest = EngineTest;

/// The flags that the kernel keeps for the mapping that holds `address`, or nothing.
std::string FlagsOfMappingAt(const void* address) {
    std::ifstream mappings("/proc/self/smaps");
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (std::string line; std::getline(mappings, line);) {
        unsigned long from = 0;
        unsigned long to = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2) {
            inside = from <= wanted && wanted < to;
        } else if (inside && line.starts_with("VmFlags:")) {
            return line;
        }
    }
    return {};
}

TEST_F(PlatformTest, FullDiskIsAnErrorAndLeavesTheOldFile) {
    const auto file = folder / "save";
    ASSERT_TRUE(Files::Replace(file, "old"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{1 << 20, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    ExpectError("Could not write");
    EXPECT_FALSE(Files::Replace(file, std::string(2 << 20, 'x')));
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(Files::Read(file), "old");
}

TEST_F(PlatformTest, KillAmidSavesNeverDamagesTheFile) {
    const auto file = folder / "save";
    constexpr std::size_t kSize = 50'000;
    ASSERT_TRUE(Files::Replace(file, std::string(kSize, 'a')));
    for (int round = 0; round < 100; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int turn = 0; writer == 0; ++turn)
            Files::Replace(file, std::string(kSize, static_cast<char>('a' + turn % 26)));
        std::this_thread::sleep_for(round * 100us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string content = Files::Read(file).value_or("?");
        ASSERT_TRUE(content == std::string(kSize, content[0])) << "after kill " << round;
    }
    // The next save clears what the killed writers left, and a draft of a process that has ended, but not that of a
    // live one.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const auto draftOf = [&](pid_t writer) { return Files::Path(fmt::format("{}.{}.new", file.string(), writer)); };
    std::ofstream(draftOf(ended)) << "abandoned";
    std::ofstream(draftOf(getppid())) << "still being written";
    ASSERT_TRUE(Files::Replace(file, "last"));
    std::vector<Files::Path> drafts;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".new") drafts.push_back(entry.path());
    EXPECT_EQ(drafts, std::vector{draftOf(getppid())});
}

TEST_F(PlatformTest, PreferencesKeepTheirTypesAndSurviveADamagedFile) {
    Files::Replace(folder / "preferences.json", "[broken");
    EXPECT_EQ(Preferences::GetInt("volume", 3), 3);
    Preferences::SetInt("volume", 7);
    Preferences::SetText("name", "Ada");
    EXPECT_EQ(Preferences::GetInt("volume"), 7);
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    Preferences::Remove("name");
    EXPECT_FALSE(Preferences::Has("name"));
}

TEST_F(PlatformTest, WithoutAWindowEachArrivalEndsTheSleepOnceAndFramesKeepTheirTimes) {
    using Steady = std::chrono::steady_clock;
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    Wakeup::Watch(ends[0]);
    const int rate = std::exchange(Application::targetFrameRate, 1);
    const auto begun = Steady::now();
    FrameLoop::Pacer pacer;
    const auto sinceBegun = [&] { return std::chrono::duration<double>(Steady::now() - begun).count(); };

    Wakeup::Ring();
    pacer.Step();
    EXPECT_LT(sinceBegun(), 0.5) << "a ring before the sleep was lost";
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    pacer.Step();
    EXPECT_LT(sinceBegun(), 0.5) << "an arrival did not wake the loop";
    // The byte is still unread, and the frame that was due all along comes at its time.
    pacer.Step();
    EXPECT_GE(sinceBegun(), 1.0);
    EXPECT_LT(sinceBegun(), 1.9) << "an early frame put off the one that was due";

    Application::targetFrameRate = rate;
    close(ends[0]);
    close(ends[1]);
}

TEST_F(PlatformTest, WhatTheHeapGainsIsAdvisedForLargePages) {
    // The heap is grown here by moving its end, as the allocator does, so that this holds under any allocator; the
    // allocator copes with a heap that another has grown. The part stays: the allocator may have grown on past it.
    constexpr std::intptr_t kGrowth = 4 << 20;
    auto* gained = static_cast<char*>(sbrk(kGrowth));
    ASSERT_NE(gained, reinterpret_cast<char*>(-1));
    const char* inside = gained + kGrowth / 2;
    EXPECT_THAT(FlagsOfMappingAt(inside), Not(HasSubstr(" hg")));
    LargePages::AdviseHeap();
    // A kernel built without large pages refuses the advice, and the heap works on as before.
    const bool kernelHasLargePages = std::filesystem::exists("/sys/kernel/mm/transparent_hugepage");
    EXPECT_EQ(FlagsOfMappingAt(inside).find(" hg") != std::string::npos, kernelHasLargePages);
}

TEST_F(PlatformTest, ChildGetsItsArgumentsUnsplitAndAMissingProgramThrows) {
    Process child({.program = "printf", .arguments = {"[%s]", "a b; c", "$HOME"}, .output = folder / "out"});
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_EQ(Files::Read(folder / "out"), "[a b; c][$HOME]");
    EXPECT_THROW(Process({.program = folder / "missing"}), std::system_error);
}

}  // namespace

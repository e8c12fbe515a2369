/*
 * Times the host's frames in a staged fight and counts the bytes that one client receives.
 * HostFrame plays in real time, while the two growth benchmarks step the fight without sleeping
 * and divide the mean frame at 200 units by that at 50. A fight is opened before it is staged, and
 * byte counts are taken only after staging, so joining and settling stay out of them.
 */
#include <numeric>

#include "bench/bench.h"
#include "bench/staged_fight.h"
#include "net/manager.h"

namespace {

constexpr double kKilobyte = 1000;

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

// Has to run through Client(0).Run: the singleton counts for the process it is in.
std::uint64_t BytesToThisClient() { return net::Manager::singleton->BytesReceived(); }

TEST_F(Fight, HostFrame) {
    constexpr int kClients = 10;
    constexpr Seconds kSpan = 90s;
    Open(kClients);
    Stage(35);
    const std::uint64_t bytesBefore = Client(0).Run(&BytesToThisClient);
    auto [frames, cpuMsEachSecond] = PlayInRealTime(kSpan);
    const std::uint64_t bytesAfter = Client(0).Run(&BytesToThisClient);
    for (int client = 0; client < kClients; ++client)
        EXPECT_GT(Match().StatsOf(HubOf(client).NetId())->damage, 0) << "an idle player";
    std::ranges::sort(frames);
    bench::Report("host_frame_ms", Mean(frames));
    // Needs the sort above: of 2700 frames this is the one at index 2673.
    bench::Report("host_frame_p99_ms", frames[frames.size() * 99 / 100]);
    bench::Report("host_cpu_ms_per_s", cpuMsEachSecond);
    bench::Report("client_kb_per_s", static_cast<double>(bytesAfter - bytesBefore) / kKilobyte / kSpan.count());
}

TEST_F(Fight, HostGrowth) {
    Open(0);
    Stage(50);
    const double few = Mean(Play(60s));
    Stage(200);
    bench::Report("host_growth", Mean(Play(60s)) / few);
}

TEST_F(Fight, CrowdedGrowth) {
    constexpr Seconds kSpan = 60s;
    const auto kilobytesASecond = [this, kSpan](std::uint64_t before) {
        return static_cast<double>(Client(0).Run(&BytesToThisClient) - before) / kKilobyte / kSpan.count();
    };
    Open(10);
    Stage(50);
    const double few = Mean(Play(kSpan));
    Stage(200);
    const std::uint64_t bytesBefore = Client(0).Run(&BytesToThisClient);
    const double many = Mean(Play(kSpan));
    bench::Report("host_growth_10_clients", many / few);
    bench::Report("client_kb_per_s_200_units", kilobytesASecond(bytesBefore));
}

}  // namespace

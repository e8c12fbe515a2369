#include <numeric>

#include "bench/bench.h"
#include "bench/staged_fight.h"

namespace {

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

TEST_F(Fight, HostFrame) {
    constexpr int kClients = 10;
    Open(kClients);
    Stage(35);
    std::vector<double> frames = Play(90s);
    for (int client = 0; client < kClients; ++client)
        EXPECT_GT(Match().StatsOf(HubOf(client).NetId())->damage, 0) << "an idle player";
    std::ranges::sort(frames);
    bench::Report("host_frame_ms", Mean(frames));
    bench::Report("host_frame_p99_ms", frames[frames.size() * 99 / 100]);
}

TEST_F(Fight, HostGrowth) {
    Open(0);
    Stage(50);
    const double few = Mean(Play(60s));
    Stage(200);
    bench::Report("host_growth", Mean(Play(60s)) / few);
}

}  // namespace

// How long a player waits between asking for a game and being able to join it, and what the game server costs while
// it waits for its first player, on the map on which each is worst.

#include <csignal>

#include "bench/bench.h"
#include "content/maps/map_plan.h"
#include "framework/core/nexa_dict_keys.h"
#include "support/online_service.h"
#include "support/stepping.h"

namespace {

using Keys = Lattice::NexaDictKeys;
using Steady = std::chrono::steady_clock;

constexpr double kMegabyte = 1024;  // Of the kilobytes that the kernel reports.
/// Well short of the time after which a game server that nobody joined quits.
constexpr auto kIdleSpan = 4s;

using Rooms = EngineTest;

TEST_F(Rooms, ReadyOnEveryMap) {
    OnlineService service(folder / "service");
    OnlineGuest creator(service);
    double slowest = 0;
    double mostKb = 0;
    double mostCpuMsEachSecond = 0;
    for (const std::string_view map : content::kMapNames) {
        const auto asked = Steady::now();
        creator.CreateRoom({{Keys::SceneName, std::string(map)},
                            {Keys::MapName, std::string(map)},
                            {Keys::RoomName, "Timed"},
                            {Keys::MaxPlayers, "4"},
                            {Keys::GameMode, "1"},
                            {Keys::GameDifficulty, "0"}});
        slowest = std::max(slowest, std::chrono::duration<double>(Steady::now() - asked).count());
        ASSERT_EQ(service.GameServers().size(), 1u) << map;
        const int gameServer = service.GameServers().front();
        const auto cpuBefore = bench::ProcessCpuTime(gameServer);
        const auto idleFrom = Steady::now();
        // This process's own frames go on meanwhile, for its connection to the master.
        if (WaitFor([] { return false; }, kIdleSpan)) FAIL();
        const std::chrono::duration<double> idled = Steady::now() - idleFrom;
        mostCpuMsEachSecond =
            std::max(mostCpuMsEachSecond, (bench::ProcessCpuTime(gameServer) - cpuBefore).count() / idled.count());
        mostKb = std::max(mostKb, bench::ResidentKb(gameServer));
        for (const int gameServer : service.GameServers()) kill(gameServer, SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return service.GameServers().empty(); })) << map;
        // Until the master hears of it, the creator's request still stands, and a new one would be refused.
        ASSERT_TRUE(creator.AwaitRoomGone()) << map;
    }
    bench::Report("room_ready_s", slowest);
    bench::Report("game_server_mb", mostKb / kMegabyte);
    bench::Report("game_server_idle_cpu_ms_per_s", mostCpuMsEachSecond);
}

}  // namespace

// How long a player waits between asking for a game and being able to join it, on the map that takes longest.

#include <csignal>

#include "bench/bench.h"
#include "content/maps/map_plan.h"
#include "framework/core/nexa_dict_keys.h"
#include "support/online_service.h"
#include "support/stepping.h"

namespace {

using Keys = Lattice::NexaDictKeys;
using Steady = std::chrono::steady_clock;

using Rooms = EngineTest;

TEST_F(Rooms, ReadyOnEveryMap) {
    OnlineService service(folder / "service");
    OnlineGuest creator(service);
    double slowest = 0;
    for (const std::string_view map : content::kMapNames) {
        const auto asked = Steady::now();
        creator.CreateRoom({{Keys::SceneName, std::string(map)},
                            {Keys::MapName, std::string(map)},
                            {Keys::RoomName, "Timed"},
                            {Keys::MaxPlayers, "4"},
                            {Keys::GameMode, "1"},
                            {Keys::GameDifficulty, "0"}});
        slowest = std::max(slowest, std::chrono::duration<double>(Steady::now() - asked).count());
        for (const int gameServer : service.GameServers()) kill(gameServer, SIGTERM);
        ASSERT_TRUE(WaitFor([&] { return service.GameServers().empty(); })) << map;
    }
    bench::Report("room_ready_s", slowest);
}

}  // namespace

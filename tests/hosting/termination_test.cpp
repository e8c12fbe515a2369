/*
 * Checks when a game server ends its own process, and how it idles until then. The timed rules run
 * inside the test process on stepped time: StartSpawnedServer builds a server in good order, a
 * Rule spoils one thing, and the test looks shortly before and after the moment at which it should
 * quit. The waiting test uses a real socket and real sleeps, because it is about what wakes the
 * process. The last test starts the program itself and reads its exit code and output.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/application.h"
#include "engine/platform/wakeup.h"
#include "framework/core/nexa_args.h"
#include "hosting/arena_game_room.h"
#include "hosting/arena_game_terminator.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/farewell.h"
#include "net/manager.h"
#include "support/engine_test.h"
#include "support/ports.h"
#include "support/program.h"

namespace {

class SeatedRoom : public ArenaGameRoom {
public:
    void Seat() { OnPlayerJoined({}); }
    // Clears the list without raising PlayerLeft. A case that wants the departure noticed raises
    // the event itself.
    void Unseat() { PlayersByUsername.clear(); }
};

struct Rule {
    // Becomes part of the test's name through PrintTo, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    /// Breaks the rule on a server that is otherwise in order.
    std::function<void(SeatedRoom&, ArenaGameTerminator&)> provoke;
    // Counted in stepped time from the start of the server. With 15s, the server must still run at
    // 14.5s and be quitting by 16s.
    Seconds quitsAt;
    /// What the players are told.
    Farewell farewell;
    // Part of the error that the rule logs when it ends the server; null where no error is
    // expected.
    const char* error = nullptr;
};

void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }

/// A spawned game server whose room is registered and which waits for its first player, with the master connection
/// left out of its rules.
struct SpawnedServer {
    // Both refer to components that belong to the scene's server object, so they are valid only as
    // long as that object.
    SeatedRoom& room;
    ArenaGameTerminator& terminator;
};

SpawnedServer StartSpawnedServer() {
    Lattice::Nexa::Args() = Lattice::NexaArgs({"-nexaSpawnCode", "code"});
    SceneObject& server = Scene::Create("Server");
    server.Add<net::Manager>();
    auto& room = server.Add<SeatedRoom>();
    room.IsRoomRegistered = true;
    auto& terminator = server.Add<ArenaGameTerminator>();
    terminator.Room = room;
    // No master runs in these tests, so this rule would end every longer case early. The
    // MasterConnection case turns it on again and quits at 6s.
    terminator.TerminateIfNotConnected = false;
    return {room, terminator};
}

void FillWithUnits(int count) {
    Scene::Create("DataBase").Add<DataBase>().gameServer = true;
    auto& match = Scene::Create("DataTemp").Add<DataTemp>();
    // Only the sizes of the pools matter here. The match is disabled so that it does not work on
    // entries that stand for no real unit.
    match.SetEnabled(false);
    match.zombiePool.resize(count);
}

// FirstPlayer breaks nothing, as waiting for a player who never comes is enough. EmptyRoom seats
// and unseats a player at 1s without raising PlayerLeft, so the server stays until the check at
// 60s.
const Rule kRules[] = {
    {"Registration", [](auto& room, auto&) { room.IsRoomRegistered = false; }, 15s, Farewell::NotRegistered},
    {"FirstPlayer", [](auto&, auto&) {}, 25s, Farewell::Empty, "first player didn't show up"},
    {"EmptyRoom", [](auto& room, auto&) { room.After(1s, [&room] { room.Seat(), room.Unseat(); }); }, 60s,
     Farewell::Empty, "it's empty"},
    {"MasterConnection", [](auto&, auto& rules) { rules.TerminateIfNotConnected = true; }, 6s, Farewell::MasterLost,
     "no connection"},
    {"LastPlayer",
     [](auto& room, auto&) {
         // This departure is raised while a seat is still taken and must not end the match. The
         // one at 40s finds the list empty and ends it at once.
         room.After(10s, [&room] { room.Seat(), room.PlayerLeft.Raise({}); });
         room.After(40s, [&room] { room.Unseat(), room.PlayerLeft.Raise({}); });
     },
     40s, Farewell::Empty},
    {"Units",
     [](auto& room, auto&) {
         // 35 units alone are tolerated. The soldier added at 9.5s makes 36, which shows that both
         // pools count towards the limit.
         FillWithUnits(35);
         room.After(9.5s, [] { DataTemp::dataTemp->soldierPool.resize(1); });
     },
     10s, Farewell::TooManyUnits},
    {"RunTime", [](auto& room, auto&) { room.After(1s, [&room] { room.Seat(); }); }, 7200s, Farewell::TimeUp},
};

class Termination : public EngineTest, public testing::WithParamInterface<Rule> {};

TEST_P(Termination, EndsTheProcessOnTime) {
    const Rule& rule = GetParam();
    if (rule.error != nullptr) ExpectError(rule.error);
    auto [room, terminator] = StartSpawnedServer();
    rule.provoke(room, terminator);

    // In steps of a quarter second, the longest case takes 28,798 of them to reach 7199.5s.
    Advance(rule.quitsAt - 0.5s, 0.25s);
    EXPECT_FALSE(Application::IsQuitting());
    Advance(1.5s, 0.25s);
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(net::Manager::singleton->farewell, Code(rule.farewell));
}

INSTANTIATE_TEST_SUITE_P(Rules, Termination, testing::ValuesIn(kRules), testing::PrintToStringParamName());

using WaitingServer = EngineTest;

/// Sends the server's port a datagram that it cannot read.
void SendStray(int port) {
    const int sender = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(sendto(sender, "x", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to), 1);
    close(sender);
}

/// Whether something ends a sleep that would otherwise last `span`.
bool IsWokenWithin(Seconds span) {
    return Wakeup::SleepUntil(std::chrono::steady_clock::now() +
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(span));
}

TEST_F(WaitingServer, FramesAtASixthOfItsRateAndWakesForEachDatagramUntilTheFirstPlayerComes) {
    // The frame rate is shared by the whole process, so the old value is kept and put back at the
    // end.
    const int playing = std::exchange(Application::targetFrameRate, 30);
    auto [room, terminator] = StartSpawnedServer();
    auto& network = *Scene::FindComponent<net::Manager>();
    room.NetworkManager = network;
    StepFrame();
    EXPECT_EQ(Application::targetFrameRate, 5);
    // As on a spawned game server, the match's port opens after the terminator has started.
    network.port = FreePort();
    ASSERT_TRUE(network.StartServer());
    // Uses up wakes that are already pending, for instance from opening the port, so that the next
    // one can only come from the stray datagram.
    while (IsWokenWithin(0s)) {
    }
    SendStray(network.port);
    // The 30s are only an upper limit; the sleep ends as soon as the datagram arrives.
    EXPECT_TRUE(IsWokenWithin(30s));

    room.Seat();
    EXPECT_EQ(Application::targetFrameRate, 30);
    SendStray(network.port);
    EXPECT_FALSE(IsWokenWithin(0.5s)) << "a playing server's frames would follow its players' datagrams";
    Application::targetFrameRate = 60;  // Whatever changes it later is not undone by the next player.
    room.Seat();
    EXPECT_EQ(Application::targetFrameRate, 60);
    Application::targetFrameRate = playing;
}

using GameServerStart = EngineTest;

TEST_F(GameServerStart, WithoutAGameSceneTheProcessEnds) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "A scene to load was not provided"},
        {{"-nexaLoadScene", "Nowhere"}, "Invalid scene name"},
        {{"-nexaLoadScene", "GameServer"}, "Invalid scene name"},
    };
    // Each case is copied, so the common arguments can be appended although the table is constant.
    for (auto [arguments, line] : cases) {
        arguments.insert(arguments.end(), {"-batchmode", "-nographics", "-nexaSpawnCode", "code"});
        Program server({.folder = folder, .arguments = arguments});
        EXPECT_EQ(server.WaitForExit(), 1);
        EXPECT_THAT(server.Output(), testing::HasSubstr(line));
    }
}

}  // namespace

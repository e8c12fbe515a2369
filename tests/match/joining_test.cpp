/*
 * Follows players into and out of a match: discovery, waiting for the host, refusal, leaving, and
 * the notice that the title then shows. Host and clients are separate peers, so a test reads a
 * client's state by running a function there and comparing what it returns. Some tests stand in
 * for the other side with a bare socket, which either answers discovery by hand or occupies the
 * host's port. Time is simulated, and the waits are chosen around the limits that the code keeps.
 */
#include "content/scenes/store.h"
#include "director/count_down.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "frontend/start_menu.h"
#include "frontend/title_scene_name.h"
#include "match/net_discovery.h"
#include "net/manager.h"
#include "player/control/player_control.h"
#include "support/chat_lines.h"
#include "support/hosted_match.h"

namespace {

using Hub = NetworkPlayerCtrl;
using Joining = HostedMatch;
using testing::ElementsAre;

std::string SceneName() { return Scene::CurrentName(); }
/// The title's notice of how the last match ended, as "Title: message"; empty while none is shown.
std::string EndNotice() {
    const Ref<StartMenu> menu = StartMenu::startMenuScript;
    // Outside the title scene there may be no menu at all, which counts as no notice.
    if (!menu || !menu->disconnectedWin->IsActive()) return "";
    return menu->disconnectedTitle->text + ": " + menu->disconnectedText->text;
}
// The match data is checked first, because a peer that is still loading has none to ask.
bool IsReady() { return DataTemp::dataTemp && Match().allReady; }

TEST_F(Joining, AClientFindsTheHostAndSeesItsClockStatisticsAndChat) {
    Host({.map = "Cache", .difficulty = 2, .clients = 1, .quiet = true});
    Peer& client = Client(0);
    client.Run([] {
        LoadScene(kTitleScene);
        // The client is given no address; it has to find the host by discovery and load the host's
        // map by itself.
        NetDiscovery::singleton->StartDiscovery();
    });
    ASSERT_TRUE(AdvanceUntil([&] { return client.Run(&IsReady); }, 10s));
    EXPECT_EQ(client.Run(&SceneName), "Cache");

    CountDown::time = 100;
    // The reward of 7 has to turn up as the host's money in the client's statistics.
    OwnHub().RecordDamageMsg({.damageNetID = OwnHub().NetId(), .reward = 7, .isKill = true});
    OwnHub().ToHost<&Hub::CmdPlayerSendChatMessage>(DataBase::playerName, "Welcome");
    Advance(4s);
    // The host's time is captured here and compared inside the client, whose clock may lag by a
    // second.
    client.Run([time = CountDown::time] {
        EXPECT_NEAR(CountDown::time, time, 1);
        EXPECT_EQ(Store().gameDifficulty, 2);
        ASSERT_EQ(Match().playerStatsArray.size(), 2U);
        EXPECT_EQ(Match().playerStatsArray[0].money, 7);
        EXPECT_EQ(Match().playerStatsArray[1].name, "Client 0");
        // Compares two tables of the client itself: the working one has to match the one that came
        // from the host.
        EXPECT_EQ(Match().weaponStatsTemp, Match().weaponStatsTempArray);
        EXPECT_THAT(ChatLines(), ElementsAre("Player: Welcome"));
    });
}

TEST_F(Joining, OnlyTheHostsPlayersWaitForTheHost) {
    PrepareClients(1);
    Scene::Build([] { content::BuildStore(); });
    Store().networkInfo.isServer = true;
    Store().networkInfo.onlineScene = "Isolated";
    const auto waiting = [] {
        const auto panel = Scene::Find("/Player/Canvas/WaitServer");
        return panel && panel->IsActive();
    };
    // Counts the frames that show the panel until the match is ready. For the host there must be
    // none, not even a brief flash.
    const auto waitedFrames = [&] {
        int frames = 0;
        EXPECT_TRUE(AdvanceUntil(
            [&] {
                frames += static_cast<int>(waiting());
                return IsReady();
            },
            5s));
        return frames;
    };
    LoadScene("Isolated");
    EXPECT_EQ(waitedFrames(), 0);

    Client(0).Run([port = hostPort] {
        // The client has its own settings, so it has to be told which port this test's host uses.
        Settings::Override(fmt::format("network.port = {}", port));
        Store().networkInfo = {.isServer = false, .onlineScene = "Isolated", .ip = "127.0.0.1"};
        LoadScene("Isolated");
    });
    int clientWaited = 0;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            clientWaited += static_cast<int>(Client(0).Run(waiting));
            return Client(0).Run(&IsReady);
        },
        10s));
    // The panel has to be seen at least once and be gone when the client is ready, so a panel that
    // never opens fails as well.
    EXPECT_GT(clientWaited, 0);
    EXPECT_FALSE(Client(0).Run(waiting));
}

TEST_F(Joining, OnlyTheFirstValidAnswerIsFollowed) {
    const int port = Settings::Get("network.discovery_port").Int();
    // The test itself plays the host on the discovery port, so that it can send answers no real
    // host would.
    const auto host = net::DatagramSocket::Open(port);
    LoadScene(kTitleScene);
    NetDiscovery::singleton->StartDiscovery();
    const auto request = host->Receive();
    ASSERT_TRUE(request);
    // The request is compared byte for byte, so that a change of its format is noticed here.
    EXPECT_EQ(request->bytes, (net::Bytes{'1', '0', 'N', 'O', 'D', 'R', 'O', 'C', 1}));

    const auto answer = [&](std::uint64_t handshake, std::optional<DiscoveryResponse> response) {
        net::Writer datagram;
        datagram.Write(handshake);
        datagram.Write(response);
        host->Send(request->sender, datagram.View());
    };
    const std::uint64_t handshake = NetDiscovery::singleton->handshake;
    // The first answer has a wrong handshake and the second has no response, so both are passed
    // over. The third is valid and leads to Cache. The fourth is just as valid but comes too late
    // to change the map.
    answer(handshake + 1, DiscoveryResponse{.gameMap = 2});
    answer(handshake, std::nullopt);
    answer(handshake, DiscoveryResponse{.gameMap = 1});
    answer(handshake, DiscoveryResponse{.gameMap = 3});
    Advance(1s);
    EXPECT_EQ(SceneName(), "Cache");
    EXPECT_EQ(Store().networkInfo.ip, "127.0.0.1");
}

TEST_F(Joining, ASlowLateJoinerGetsTheWaveCountAndALeaverIsForgotten) {
    Host({.clients = 1, .quiet = true});
    WaveManager::waveManagerScript->wavesCurrent = 3;
    // At a fifth of the speed the client is slow to get ready, and must still receive a wave count
    // that was set before it joined.
    Client(0).Run([] { Clock::scale = 0.2f; });
    const std::uint32_t id = Join(0).NetId();
    Advance(3s);
    EXPECT_EQ(Client(0).Run([] { return WaveManager::waveManagerScript->wavesCurrent; }), 3);

    // The leaver is listed on purpose, to show that its entry goes when it does.
    Match().AddToBlackList(id);
    Client(0).Run([] { net::Manager::singleton->StopClient(); });
    Advance(6s);
    EXPECT_EQ(Client(0).Run(&SceneName), kTitleScene);
    // The one entry left is the host's own.
    EXPECT_EQ(Match().playerStats.size(), 1U);
    EXPECT_EQ(Match().cameras.playerPos.size(), 1U);
    EXPECT_TRUE(Match().blackList.empty());
}

TEST_F(Joining, AnotherVersionIsDisconnectedAndAHostWhoLeavesSaysSo) {
    Host({.clients = 2, .quiet = true});
    // Set before joining, because the version is checked when a client enters. Client 1 keeps the
    // right one and has to stay.
    Client(0).Run([] { Store().version = "0.9.0"; });
    Join(0);
    Join(1);
    Advance(11s);
    EXPECT_EQ(Client(0).Run(&SceneName), kTitleScene);
    EXPECT_EQ(Client(0).Run(&EndNotice), "Disconnected: The host runs another version of the game.");
    EXPECT_EQ(Client(1).Run(&SceneName), "Isolated");

    PlayerControl::singleton->Exit();
    Advance(0.5s);
    EXPECT_EQ(SceneName(), kTitleScene);
    // The host left by its own choice and so gets no notice, while its client is told why the
    // match ended.
    EXPECT_EQ(EndNotice(), "");
    EXPECT_EQ(Client(1).Run(&SceneName), kTitleScene);
    EXPECT_EQ(Client(1).Run(&EndNotice), "Match over: The host left the game.");
}

TEST_F(Joining, AWindowlessHostWhosePortIsTakenEndsWithAnError) {
    // Has to stay a named variable: the port is taken only as long as the socket lives.
    const auto squatter = net::DatagramSocket::Open(hostPort);
    // The error is announced beforehand, since it is logged while the scene loads.
    ExpectError("is in use");
    LoadScene("Isolated");
    EXPECT_EQ(Application::ExitCode(), 1);
}

TEST_F(Joining, AHostWhosePortIsTakenIsBackAtTheTitleWithThePort) {
    const auto squatter = net::DatagramSocket::Open(hostPort);
    ExpectError("is in use");
    LoadScene(kTitleScene);
    Store().networkInfo.isServer = true;
    // With a window the player is sent back to the title, where the test above expects exit code
    // 1.
    Application::hasWindow = true;
    LoadScene("Isolated");
    Advance(0.1s);
    // Reset before the checks, so that a failure cannot leave the flag set for later tests.
    Application::hasWindow = false;
    EXPECT_EQ(SceneName(), kTitleScene);
    EXPECT_EQ(EndNotice(),
              fmt::format("Notice: The game could not be hosted: UDP port {} is in use or not allowed.", hostPort));
}

TEST_F(Joining, WithNoHostTheClientIsBackAtTheTitleAfter25Seconds) {
    LoadScene(kTitleScene);
    Store().networkInfo.ip = "127.0.0.1";
    LoadScene("Isolated");
    // The two waits enclose the limit: still trying after 24.5 s, back at the title by 25.5 s.
    Advance(24.5s);
    EXPECT_EQ(SceneName(), "Isolated");
    Advance(1s);
    EXPECT_EQ(SceneName(), kTitleScene);
    EXPECT_EQ(EndNotice(), fmt::format("Notice: No game answered at 127.0.0.1:{}.\nEveryone in a local game needs the "
                                       "same game port: network.port in cordon.toml.",
                                       hostPort));
}

}  // namespace

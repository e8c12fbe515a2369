/*
 * Plays online matches from the room's creation to its end. The fixture starts the service and has
 * a guest create a room; Enter then fetches an access for that room and sends a client from the
 * title scene into it. From there the tests poll the clients' state, the service's game server
 * processes and the master's list of games, since changes reach each of them at their own time.
 * The later tests end the match by force and compare the notices that the player gets.
 */
#include <gmock/gmock.h>
#include <csignal>

#include "director/checkpoint/check_point.h"
#include "director/evacuation/gate.h"
#include "director/rules/rules_menu.h"
#include "engine/ui/label.h"
#include "framework/core/nexa_dict_keys.h"
#include "frontend/start_menu.h"
#include "frontend/title_scene_name.h"
#include "hosting/arena_room_connector.h"
#include "player/control/player_control.h"
#include "player/weapon_allocate_menu.h"
#include "support/hosted_match.h"
#include "support/online_service.h"

namespace {

using Keys = Lattice::NexaDictKeys;

bool AtTitle() { return Scene::CurrentName() == kTitleScene; }
// The scene is checked first, so the start menu is not touched while the client is in a match.
bool ShowsLostConnection() { return AtTitle() && StartMenu::startMenuScript->disconnectedWin->IsActive(); }
/// The title's notice of how the match ended, as "Title: message".
std::string EndNotice() {
    const StartMenu& menu = *StartMenu::startMenuScript;
    return menu.disconnectedTitle->text + ": " + menu.disconnectedText->text;
}
// Gives 0 while no match data exists, so it can be polled while the match scene is still loading.
int PlayersOnBoard() { return DataTemp::dataTemp ? static_cast<int>(Match().playerStatsArray.size()) : 0; }

// Meant to be polled: each call first applies the weapon menu if it is open, then reports whether
// a soldier is under control. A menu that opens between two polls is dealt with by the next one.
bool Fights() {
    if (WeaponAllocateMenu::singleton->IsMenuOpened()) WeaponAllocateMenu::singleton->Apply();
    PlayerControl::singleton->weaponAllocated = true;
    return PlayerControl::soldierControlled;
}

/// The shipped master, spawner and game server in real time, and two players.
class OnlineMatch : public HostedMatch {
protected:
    OnlineMatch() {
        PrepareClients(2);
        // The service has to exist before the guest that is built on it, and the guest before the
        // room it creates.
        service.emplace(folder / "service");
        creator.emplace(*service);
        roomId = creator->CreateRoom({{Keys::SceneName, "Cache"},
                                      {Keys::MapName, "Cache"},
                                      {Keys::RoomName, "Night shift"},
                                      {Keys::MaxPlayers, "2"},
                                      {Keys::GameMode, "1"},
                                      {Keys::GameDifficulty, "1"}});
    }

    /// From the title scene, as the games list does once it has the access.
    void Enter(int index, OnlineGuest& guest) {
        const Lattice::RoomAccessPacket access = guest.GetAccess(roomId).value.value();
        Client(index).Run(
            [port = access.RoomPort](const std::string& ip, const std::string& token, const std::string& scene) {
                LoadScene(kTitleScene);
                StartMenu::startMenuScript->MultiplayerButton();
                Lattice::RoomConnector::Connect({.RoomIp = ip, .RoomPort = port, .Token = token, .SceneName = scene});
            },
            access.RoomIp, access.Token, access.SceneName);
        // Counts the players on the client's own board, so clients must enter in the order of
        // their index: client 0 waits for one player, client 1 for two.
        ASSERT_TRUE(WaitFor([&] { return Client(index).Run(&PlayersOnBoard) == index + 1; }));
    }

    // Declared before the creator so that it outlives it, as members are destroyed in reverse
    // order.
    std::optional<OnlineService> service;
    std::optional<OnlineGuest> creator;
    int roomId = 0;
};

TEST_F(OnlineMatch, TwoPlayersCreateListJoinPlayAndLeave) {
    Enter(0, *creator);
    OnlineGuest second(*service);
    const auto games = second.FindGames();
    ASSERT_EQ(games.size(), 1U);
    EXPECT_EQ(games[0].Name, "Night shift");
    EXPECT_EQ(games[0].OnlinePlayers, 1);
    // The room was created with "2" under MaxPlayers and is listed with 4, so the value sent is
    // not the number that the list shows.
    EXPECT_EQ(games[0].MaxPlayers, 4);
    Enter(1, second);

    ASSERT_TRUE(WaitFor([this] { return Client(0).Run(&Fights) && Client(1).Run(&Fights); }, 120s));
    // Asked of the second client, which did not create the room: the creator's options must have
    // travelled through the game server to get there.
    Client(1).Run([] { EXPECT_EQ(std::pair(Store().gameMode, Store().gameDifficulty), std::pair(1, 1)); });

    const auto leave = [] { PlayerControl::singleton->Exit(); };
    Client(0).Run(leave);
    // The first departure must only lower the count. The room and its process go after the second.
    EXPECT_TRUE(WaitFor([&] { return second.FindGames().at(0).OnlinePlayers == 1; }));
    Client(1).Run(leave);
    EXPECT_TRUE(WaitFor([&] { return service->GameServers().empty() && second.FindGames().empty(); }));
    // Both left of their own accord, so the title must not show them the notice of a lost
    // connection.
    for (const int player : {0, 1}) {
        EXPECT_TRUE(Client(player).Run([] { return AtTitle() && !ShowsLostConnection(); }));
    }
    EXPECT_THAT(service->program.Output(), testing::Not(testing::ContainsRegex("[Ee]rror")));
}

TEST_F(OnlineMatch, AModeThatDoesNotExistIsPlayedAsTheFirst) {
    OnlineGuest prankster(*service);
    // Replaces the fixture's room number, so that Enter leads to this room and not to the
    // creator's.
    roomId = prankster.CreateRoom({{Keys::SceneName, "Cache"}, {Keys::GameMode, "7"}, {Keys::GameDifficulty, "1"}});
    Enter(0, prankster);
    // The difficulty is awaited first because it shows that the room's options have arrived.
    // Before that, a mode of 0 could simply be the value that nothing has set yet.
    EXPECT_TRUE(WaitFor([this] { return Client(0).Run([] { return Store().gameDifficulty == 1; }); }));
    Client(0).Run([] { EXPECT_EQ(Store().gameMode, 0); });
}

/// The create window's modes other than Survival, each with what its player sees of the mode.
struct OnlineMode {
    // Sent as the game mode, expected back in the player's store, and used to look up the test's
    // name.
    int index;
    bool (*shows)();
};

bool ShowsCapturePoints() { return !Scene::FindComponents<CheckPoint>().empty(); }
bool ShowsGates() { return !Scene::FindComponents<Gate>().empty(); }
bool KnowsTheFallenRise() { return RulesMenu::singleton->infection; }

class OnlineModes : public OnlineMatch, public testing::WithParamInterface<OnlineMode> {};

TEST_P(OnlineModes, ReachTheGameServerAndItsPlayer) {
    OnlineGuest player(*service);
    roomId = player.CreateRoom(
        {{Keys::SceneName, "Cache"}, {Keys::GameMode, std::to_string(GetParam().index)}, {Keys::GameDifficulty, "0"}});
    Enter(0, player);
    ASSERT_TRUE(WaitFor([this] { return Client(0).Run(&Fights); }, 120s));
    EXPECT_EQ(Client(0).Run([] { return Store().gameMode; }), GetParam().index);
    EXPECT_TRUE(WaitFor([this] { return Client(0).Run(GetParam().shows); }));
}

std::string ModeName(const testing::TestParamInfo<OnlineMode>& mode) {
    // Survival keeps its place although no case uses it, because the names are looked up by mode
    // index: 2 must give Evacuation.
    constexpr std::array<std::string_view, 4> kNames = {"CheckPoint", "Survival", "Evacuation", "Infection"};
    return std::string(kNames.at(mode.param.index));
}

INSTANTIATE_TEST_SUITE_P(, OnlineModes,
                         testing::Values(OnlineMode{0, &ShowsCapturePoints}, OnlineMode{2, &ShowsGates},
                                         OnlineMode{3, &KnowsTheFallenRise}),
                         ModeName);

TEST_F(OnlineMatch, AKilledGameServerSendsItsPlayerToTheTitleWithANotice) {
    Enter(0, *creator);
    // SIGKILL cannot be caught, so the game server has no chance to say farewell. The client has
    // to notice the loss itself, which is why the title reads "Disconnected" and not "Match over".
    kill(service->GameServers().at(0), SIGKILL);
    EXPECT_TRUE(WaitFor([this] { return Client(0).Run(&ShowsLostConnection); }));
    EXPECT_EQ(Client(0).Run(&EndNotice), "Disconnected: The connection to the match was lost.");
    EXPECT_TRUE(creator->FindGames().empty());
}

TEST_F(OnlineMatch, AGameServerThatLosesItsMasterTellsItsPlayersWhy) {
    Enter(0, *creator);
    AllowError("Could not connect");  // Back at the title, the client may try the master again.
    service->program.Child().Kill();
    EXPECT_TRUE(WaitFor([this] { return Client(0).Run(&ShowsLostConnection); }));
    // The service is master and spawner in one process, so the game server loses both at once: it hears either its
    // master's connection close or its spawner's end, which stops it as an operator would. Both are a match that the
    // server closed, never a lost connection.
    EXPECT_THAT(Client(0).Run(&EndNotice),
                testing::AnyOf("Match over: The server closed the match: it lost its master server.",
                               "Match over: The server closed the match."));
}

}  // namespace

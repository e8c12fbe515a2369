/*
 * Plays lobby sessions against a master that carries a LobbiesModule, with guests on their own
 * connections and a scripted spawner in place of real game servers. Create registers a factory,
 * has the creator's peer open a lobby through it and stores the number in lobbyId. Join logs in a
 * new guest and enters the lobby of that number, so it needs an earlier Create and leads to the
 * latest one. When a start reaches the spawner, Serve answers the request as the game server
 * would, and the tests follow the lobby's state, chat and status texts.
 */
#include "framework/lobbies/base_lobby_auto.h"
#include "framework/lobbies/lobbies_module.h"
#include "framework/python_script.h"
#include "support/scripted_spawner.h"

using namespace Lattice;
using testing::Contains;
using testing::ElementsAre;

namespace {

/// A guest in a lobby, and what it was told there.
struct Member : ILobbyListener, Trackable {
    void OnChatMessageReceived(const LobbyChatPacket& line) override {
        chat.push_back(line.Sender + ": " + line.Message);
    }
    void OnLobbyStatusTextChanged(const std::string& text) override { statuses.push_back(text); }
    // Gives an empty text on success. On a refusal it gives the latest chat line, since the reason
    // is told there, so that line must have arrived by the time the reply does.
    std::string Start() {
        const auto error = ErrorOf([&](auto done) { view->StartGame(done); });
        return error.empty() ? "" : chat.back();
    }
    void Ready() { peer->Ask(NexaOpCodes::LobbySetReady, 1); }

    MasterPeer* peer = nullptr;
    std::shared_ptr<JoinedLobby> view;
    std::vector<std::string> chat;
    std::vector<std::string> statuses;
};

class Lobbies : public MasterTest {
protected:
    void SetUp() override {
        StartMaster([](SceneObject& object) { object.AddChild("Lobbies").Add<LobbiesModule>(); });
        creator = &Connect();
    }
    /// Teams "A" of 1 to 2 players and "B" of 1.
    template <class Kind = BaseLobby>
    Ref<Kind> Create(LobbyConfig config = {}, StringDictionary properties = {}) {
        // Watches the lobby without keeping it alive, so a test can see it turn false once the
        // lobby is gone.
        Ref<Kind> made;
        // The factory runs while this call waits for the reply below, which is why it can fill
        // `made` and read `config` by reference.
        Module<LobbiesModule>().AddFactory(
            {"test", [&](LobbiesModule& module, const StringDictionary& given, IPeer&) {
                 const std::vector<LobbyTeam> teams{{.Name = "A", .MaxPlayers = 2}, {.Name = "B", .MaxPlayers = 1}};
                 auto lobby = std::make_shared<Kind>(module.GenerateLobbyId(), teams, module, config);
                 lobby->SetLobbyProperties(given);
                 made = *lobby;
                 return lobby;
             }});
        // Without a lobby the optional is empty and value() throws, which ends the test here
        // instead of letting it go on with an old number.
        lobbyId = Await<std::optional<int>>([&](auto done) {
                      creator->client.Lobbies.CreateLobby("test", properties, done);
                  }).value.value();
        return made;
    }
    Member& Join() {
        auto& member = members.emplace_back();
        member.peer = &Connect();
        member.peer->LogInAsGuest();
        member.view = Await<std::shared_ptr<JoinedLobby>>([&](auto done) {
                          member.peer->client.Lobbies.JoinLobby(lobbyId, done);
                      }).value;
        // A refused join leaves no view to listen to. The member is still returned, so that a test
        // can use its peer.
        if (member.view) member.view->SetListener({&member, member});
        return member;
    }
    /// Plays the game server of that request, up to its finalized task.
    MasterPeer& Serve(const SpawnRequestPacket& request) {
        // The order matters: the room comes first because its number goes into the final packet,
        // and the process identifies itself with the request's number and code before it reports
        // completion.
        auto& process = Connect();
        const auto room = process.RegisterRoom({.RoomPort = 1500, .AllowUsersRequestAccess = false});
        process.Ask(NexaOpCodes::RegisterSpawnedProcess,
                    RegisterSpawnedProcessPacket{request.SpawnId, request.SpawnCode});
        process.Ask(NexaOpCodes::CompleteSpawnProcess,
                    SpawnFinalizationPacket{request.SpawnId, {{NexaDictKeys::RoomId, std::to_string(room->RoomId)}}});
        return process;
    }

    MasterPeer* creator = nullptr;
    int lobbyId = -1;
    // A deque, because tests and listeners hold references to members while Join appends more; a
    // vector could move them.
    std::deque<Member> members;
};

TEST_F(Lobbies, TeamsFillAndTheGameMasterChanges) {
    const auto lobby = Create();
    // The creator has opened the lobby but never logged in, so it has no username to join with.
    EXPECT_EQ(creator->Ask(NexaOpCodes::JoinLobby, lobbyId), "Failed: Invalid username");
    auto& first = Join();
    auto& second = Join();
    auto& third = Join();
    // The two teams have three seats between them, so the fourth guest finds none.
    EXPECT_EQ(Join().peer->Ask(NexaOpCodes::JoinLobby, lobbyId), "Failed: Lobby is full");
    // The reply names just the team; the reason comes as a chat line to the one who asked.
    EXPECT_EQ(ErrorOf([&](auto done) { third.view->JoinTeam("B", done); }), "Failed to join a team: B");
    EXPECT_THAT(third.chat, ElementsAre("System: Team is full"));

    // Frees a seat and takes the game master away. Guests are numbered from 0 in the order of
    // their log-ins, so the role passes to the second one, Guest-1.
    Disconnect(*first.peer);
    EXPECT_EQ(ErrorOf([&](auto done) { second.view->JoinTeam("A", done); }), "");
    // The view changes through messages from the master, so they have to arrive before its data is
    // read.
    third.peer->Settle();
    EXPECT_EQ(third.view->Data.GameMaster, "Guest-1");
    EXPECT_EQ(third.view->Data.Players.size(), 2u);
    EXPECT_EQ(third.view->Data.Players.GetOr("Guest-1").Team, "A");

    second.view->Leave();
    third.view->Leave();
    EXPECT_TRUE(WaitFor([&] { return !lobby && third.view->HasLeft(); }));
}

TEST_F(Lobbies, StrangersNeitherSetPropertiesNorSeeThePassword) {
    // With game masters off, an ordinary member may set properties, while the creator, who never
    // joined, may not.
    Create({.EnableGameMasters = false}, {{NexaDictKeys::RoomPassword, "pw"}});
    auto& member = Join();
    EXPECT_EQ(creator->Ask(NexaOpCodes::SetLobbyProperties, LobbyPropertiesSetPacket{lobbyId, {{"speed", "3x"}}}),
              "Failed: Failed to set the property: speed");
    EXPECT_EQ(ErrorOf([&](auto done) { member.view->SetLobbyProperty("speed", "1x", done); }), "");
    EXPECT_EQ(member.view->Data.LobbyProperties.GetOr(NexaDictKeys::RoomPassword), "pw");

    // What an outsider sees, both in the games list and when asking for the lobby: the factory's
    // name and the member's "1x", but neither the password nor the refused "3x".
    const StringDictionary shown{{NexaDictKeys::LobbyFactoryId, "test"}, {"speed", "1x"}};
    EXPECT_EQ(creator->FindGames().at(0).Properties, shown);
    EXPECT_EQ(creator->Request(NexaOpCodes::GetLobbyInfo, lobbyId).Deserialize<LobbyDataPacket>().LobbyProperties,
              shown);
}

TEST_F(Lobbies, ALobbyThatNobodyJoinedGoesWithItsCreator) {
    // Both lobbies have the same creator, but Join enters the one made last, so this one stays
    // empty.
    const auto empty = Create();
    const auto joined = Create();
    Join();
    Disconnect(*creator);
    EXPECT_FALSE(empty);
    EXPECT_TRUE(joined);
}

TEST_F(Lobbies, OneClientCannotSwellTheGamesList) {
    const std::string large(3000, 'x');
    Create({}, {{"first", large}});
    auto& member = Join();
    // Setting "first" again replaces its 3000 characters and passes. "second" would bring the
    // total to 6000 and is the one named in the refusal.
    EXPECT_EQ(member.peer->Ask(NexaOpCodes::SetLobbyProperties,
                               LobbyPropertiesSetPacket{lobbyId, {{"first", large}, {"second", large}}}),
              "Failed: Failed to set the property: second");
    EXPECT_EQ(
        member.peer->Ask(NexaOpCodes::SetMyLobbyProperties, StringDictionary{{"first", large}, {"second", large}}),
        "Failed: Failed to set property: second");

    constexpr auto kRefusal = "Error: Lobby registration failed";
    // The same 6000 characters in a single value are refused at creation too.
    EXPECT_EQ(creator->Ask(NexaOpCodes::CreateLobby,
                           StringDictionary{{NexaDictKeys::LobbyFactoryId, "test"}, {"first", large + large}}),
              kRefusal);
    EXPECT_EQ(creator->Ask(NexaOpCodes::CreateLobby, StringDictionary{{NexaDictKeys::LobbyFactoryId, "test"},
                                                                      {NexaDictKeys::LobbyName, "\u202etsaF"}}),
              "Failed: Invalid lobby name");
    // Four more lobbies that nobody joins bring the creator to its limit, and the next request is
    // refused.
    for (int empty = 0; empty < 4; ++empty) Create();
    EXPECT_EQ(creator->Ask(NexaOpCodes::CreateLobby, StringDictionary{{NexaDictKeys::LobbyFactoryId, "test"}}),
              kRefusal);
}

TEST_F(Lobbies, ReadyStatesGateTheStartAndASecondGameFollowsTheFirst) {
    const auto lobby = Create({}, {{NexaDictKeys::ExecutablePath, "/bin/sh"}, {NexaDictKeys::SceneName, "x -y"}});
    auto& leader = Join();
    // Each team needs one player, so a leader alone is one short.
    EXPECT_EQ(leader.Start(), "System: Not enough players. Need 1 more ");
    auto& other = Join();
    EXPECT_EQ(other.Start(), "System: You're not the master of this game");
    EXPECT_EQ(leader.Start(), "System: Not all players are ready");
    other.Ready();
    // Connected this late because the three refusals above are decided before a spawner is needed.
    // The leader never readies up; the other player's word is enough.
    ScriptedSpawner spawner(Connect());
    EXPECT_EQ(leader.Start(), "System: Servers are busy") << "a scene with arguments";
    // Start waits for the leader's reply alone. The other member hears the refusal on its own
    // connection, which may be later.
    other.peer->Settle();
    EXPECT_EQ(other.chat.back(), "System: Servers are busy");
    leader.view->SetLobbyProperty(NexaDictKeys::SceneName, ScriptedSpawner::kScene);
    ASSERT_EQ(leader.Start(), "");

    const auto request = spawner.NextRequest();
    EXPECT_EQ(request.CustomArgs, "-nexaLobbyId 0");
    // The path set as a lobby property must not reach the spawner.
    EXPECT_FALSE(request.Properties.Contains(NexaDictKeys::ExecutablePath));
    auto& gameServer = Serve(request);
    EXPECT_EQ(Await<std::optional<RoomAccessPacket>>([&](auto done) { other.view->GetLobbyRoomAccess(done); })
                  .value.value()
                  .RoomPort,
              1500);

    Disconnect(gameServer);
    other.Ready();
    ASSERT_EQ(leader.Start(), "");
    // The lobby is already waiting for its second server, so an end reported under the first
    // number must leave its state alone.
    spawner.controller->NotifyProcessKilled(request.SpawnId);  // The first server's late end.
    spawner.peer.Settle();
    other.peer->Settle();
    EXPECT_EQ(lobby->State(), LobbyState::StartingGameServer);
    EXPECT_THAT(other.statuses,
                ElementsAre("Starting game server", "Game in progress", "Game is over", "Starting game server"));

    // This time the number is the current one and the server has not completed, so the start fails
    // and the lobby returns to its preparations.
    spawner.controller->NotifyProcessKilled(spawner.NextRequest().SpawnId);
    ASSERT_TRUE(WaitFor([&] { return other.chat.back() == "System: Failed to start a game server"; }));
    EXPECT_EQ(other.view->State(), LobbyState::Preparations);
}

TEST_F(Lobbies, EveryMemberHearsOnTheWireThatAStartWasRefused) {
    ScriptedSpawner spawner(Connect());
    Create({}, {{NexaDictKeys::SceneName, "Nowhere"}});
    const auto client =
        PythonScript(folder, "independent_client.py", {std::to_string(port), "lobby-start", std::to_string(lobbyId)});
    // The script runs as a process of its own beside the test, so its exit code is polled until
    // there is one.
    ASSERT_TRUE(WaitFor([&] { return client->ExitCode().has_value(); }));
    EXPECT_EQ(client->ExitCode(), 0);
    EXPECT_TRUE(spawner.requests.empty());
}

TEST_F(Lobbies, ReadyingDuringAGameStartsNoSecondServer) {
    ScriptedSpawner spawner(Connect());
    const auto lobby = Create({.StartGameWhenAllReady = true});
    Join();
    Join();
    // Nobody calls Start: the second Ready completes the set and makes the lobby request a server.
    for (auto& member : members) member.Ready();
    Serve(spawner.NextRequest());
    for (auto& member : members) member.Ready();
    EXPECT_EQ(lobby->State(), LobbyState::GameInProgress);

    for (auto& member : members) member.view->Leave();
    // The list must hold the first spawn number exactly once.
    EXPECT_TRUE(WaitFor([&] { return spawner.killed == std::vector{0}; })) << "the last one out ends the game";
    EXPECT_EQ(spawner.requests.size(), 1u);
}

TEST_F(Lobbies, TheAutomaticLobbyCountsDownFasterOnceFull) {
    ScriptedSpawner spawner(Connect());
    const auto lobby = Create<BaseLobbyAuto>();
    auto& first = Join();
    lobby->StartAutomation();
    // Gives the lobby time to announce that it is one player short before the others fill it.
    Advance(1.1s);
    Join();
    Join();
    ASSERT_TRUE(AdvanceUntil([&] { return lobby->State() == LobbyState::StartingGameServer; }, 6.5s));
    first.peer->Settle();
    EXPECT_EQ(first.statuses.front(), "Waiting for players: 1 more");
    // Other statuses may lie between these, so the check asks for two steps of the countdown and
    // not for the whole list.
    EXPECT_THAT(first.statuses, testing::IsSupersetOf({"Starting game in 2", "Starting game in 0"}));
}

}  // namespace

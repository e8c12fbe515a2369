/*
 * Plays the networking samples end to end, from lobbies and chat to the mini game, the zone
 * portals and the role buttons. Most tests start a server, wait for a line of its output, load a
 * client scene and click through its windows. A `MasterPeer` on the same port acts as another
 * user, or prepares and reads back an account. As the two sides run in separate processes, the
 * steps wait for a visible result before the next one builds on it.
 */
#include "content/samples/samples.h"

#include "content/scenes/catalog.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/services/profiles/observable_profile.h"
#include "frontend/online/games_list_ui.h"
#include "frontend/online/lobby/lobby_chat_ui.h"
#include "frontend/online/lobby/lobby_ui.h"
#include "samples/demo/demo_lobby_factories.h"
#include "samples/mini_game/mini_coin.h"
#include "samples/mini_game/mini_player_controller.h"
#include "samples/world/world_messages.h"
#include "samples/world/zone_portal.h"
#include "support/master_test.h"
#include "support/program.h"

using namespace Lattice;
using namespace content;

namespace {

/// This process is the player, at the samples' own windows. The servers are the shipped program.
class Samples : public EngineTest {
protected:
    // Scenes stay registered for the whole process, so a later test must not add them again. The
    // override comes after the base constructor has loaded the defaults, and gives this process
    // the same ports as the server.
    void SetUp() override {
        if (!Scene::Exists(kDemoScene)) RegisterScenes();
        Settings::Override(settings);
    }
    // Returns once `readyLine` appears, so choose the line that proves what the test needs next.
    // The folder is the same at each start within a test, which lets a restarted server find the
    // data of the one before.
    void StartServer(const char* scene, std::string_view readyLine) {
        server.reset();
        server.emplace(Program::Options{.folder = folder / "server",
                                        .arguments = {"-batchmode", "-nographics", "-scene", scene, "-nexaStartMaster",
                                                      "-nexaStartSpawner", "-spawnZones"},
                                        .settings = settings});
        ASSERT_TRUE(server->WaitForOutput(readyLine));
    }
    static void Click(const std::string& path) {
        // The button must exist when this is called; only its becoming usable is waited for.
        const auto button = Scene::Find<Button>("/Canvas/" + path);
        ASSERT_TRUE(button) << path;
        ASSERT_TRUE(WaitFor([&] { return button->IsUsable(); })) << path;
        button->Click();
    }
    // The account must have been registered before. `Await` turns the callback into a result,
    // whose empty error means success.
    static void LogIn(const std::string& username) {
        ASSERT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
        ASSERT_EQ(Await<std::optional<AccountInfoPacket>>([&](auto done) {
                      Nexa::Client().Auth.LogIn(username, "secret", done);
                  }).error,
                  "");
    }
    // `type` is the index in the Type dropdown and has to be set before Create is clicked. The
    // wait uses EXPECT because ASSERT cannot be used in a function that returns a value.
    static LobbyUi& CreateLobby(int type) {
        Click("Page/Choices/New");
        Scene::Find("/Canvas/CreateLobby")->FindDescendant("Type")->Get<Dropdown>()->SetValue(type);
        Click("CreateLobby/Panel/Create");
        EXPECT_TRUE(WaitFor([] { return Scene::Find("/Canvas/Lobby")->IsActive(); }));
        return *Scene::FindComponent<LobbyUi>();
    }
    static MiniPlayerController& OwnCharacterIn(const char* scene) {
        Ref<MiniPlayerController> own;
        EXPECT_TRUE(WaitFor([&] {
            // Looked up anew at each try, since a scene change replaces the character. The scene
            // name is compared too, so that a character of the scene being left is not taken for
            // the new one.
            own = Scene::FindComponent<MiniPlayerController>();
            return Scene::CurrentName() == scene && own && own->IsLocalPlayer();
        })) << scene;
        return *own;
    }
    /// On the keyboard, turning to the target's place at every step.
    template <class Target>
    static bool WalkTo(Ref<MiniPlayerController> character, const std::function<bool()>& arrived) {
        // The key stays down while the loop steers, and is released even after a timeout so that
        // it does not act on later steps.
        InputFeed::Press(Key::W);
        const bool reached = WaitFor([&] {
            const auto target = Scene::FindComponent<Target>();
            // Keeping the character's own height turns it without tilting: at height 1 with a
            // target at (3, 0, 4), it looks at (3, 1, 4). Both references are checked because
            // either object may vanish on the way.
            if (character && target)
                character->Object().LookAt({target->Position().x, character->Position().y, target->Position().z});
            return arrived();
        });
        InputFeed::Release(Key::W);
        return reached;
    }

    // Must stay declared before `settings`, whose text is built from it.
    const int port = FreePort();
    const std::string settings =
        fmt::format("master.port = {}\nspawner.first_port = {}\nnetwork.port = {}", port, FreePort(5), FreePort());
    std::optional<Program> server;
};

TEST_F(Samples, ALobbyLeadsToTheMiniGameWhoseCoinsSurviveARestart) {
    constexpr int kDeathmatch = 1;
    StartServer(kDemoScene, "Spawner successfully created");
    ASSERT_EQ(MasterPeer(port).Register("Ada", "ada@example.org"), "");
    LoadScene(kDemoClientScene);
    LogIn("Ada");
    CreateLobby(kDeathmatch);
    Click("Lobby/Panel/Footer/Start");
    auto& character = OwnCharacterIn(kMiniGameScene);
    // Waiting for the starting 10 makes a later count above 10 prove a pick-up, not a balance that
    // arrived late.
    ASSERT_TRUE(WaitFor([&] { return character.Coins == 10; }));
    ASSERT_TRUE(WalkTo<MiniCoin>(character, [&] { return character.Coins > 10; }));
    const int collected = character.Coins;

    Click("Bar/Leave");
    ASSERT_TRUE(WaitFor([] {
        const auto window = Scene::FindComponent<LobbyUi>();
        return window && window->GameStatus->text == "Game is over";
    })) << "back in the lobby, whose server has ended";
    // The exit code shows an orderly end, and waiting for it means that the old process is gone
    // before the next one takes its port.
    server->Child().Terminate();
    ASSERT_EQ(server->WaitForExit(), 0);

    StartServer(kDemoScene, "Spawner successfully created");
    MasterPeer ada(port);
    // There is no second registration: the login itself shows that the account outlived the
    // restart.
    ASSERT_EQ(ada.LogIn("Ada"), "");
    const auto profile = std::make_shared<ObservableProfile>();
    const auto& coins = profile->Add<ObservableInt>(777);
    ASSERT_EQ(ErrorOf([&](auto done) { ada.client.Profiles.GetProfileValues(profile, done); }), "");
    // A lower bound, because `collected` was read before the player left the game.
    EXPECT_GE(coins.Value(), collected);
}

TEST_F(Samples, TheLobbyWindowFollowsItsMembersAndShowsChatAsTyped) {
    StartServer(kDemoScene, "Started on port");
    LoadScene(kDemoClientScene);
    ASSERT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
    Click("Accounts/QuickAuth/Panel/Guest");
    auto& window = CreateLobby(0);

    // A second user without windows, who joins by the lobby's id and chats through the client
    // interface.
    MasterPeer other(port);
    other.LogInAsGuest();
    other.Request(NexaOpCodes::JoinLobby, window.JoinedLobby->Id());
    other.client.Lobbies.SendChatMessage("<color=#FF0000>look</color>");
    ASSERT_TRUE(WaitFor([&] { return window.Chat->MessagesList->ChildCount() == 1; }));
    const auto line = window.Chat->MessagesList->GetInChildren<Label>();
    // The tags must appear as typed: the text keeps them and the label does not interpret markup.
    EXPECT_EQ(line->text, "[Guest-1]: <color=#FF0000>look</color>");
    EXPECT_FALSE(line->markup);
    EXPECT_EQ(window.PlayerCount->text, "2 Players (2 Max)");

    InputFeed::Tap(Key::Enter);
    ASSERT_TRUE(WaitFor([&] { return window.Chat->InputField->IsFocused(); }, 5s))
        << "and not the chat behind the window";
    InputFeed::Type("hello");
    // A frame of its own for the text, before Enter sends it.
    StepFrame();
    InputFeed::Tap(Key::Enter);
    EXPECT_TRUE(WaitFor([&] { return window.Chat->MessagesList->ChildCount() == 2; }));

    // Dropping the connection, without leaving the lobby first, must still take the member off
    // both the count and the list.
    other.socket->Disconnect();
    EXPECT_TRUE(WaitFor([&] { return window.PlayerCount->text == "1 Players (2 Max)"; }));
    EXPECT_EQ(window.Object().GetAllInChildren<LobbyUserUi>().size(), 1u);
    Click("Lobby/Panel/Footer/Leave");
    EXPECT_TRUE(WaitFor([&] { return !window.Object().IsActive(); }));
}

TEST_F(Samples, AListedLobbyIsJoinedFromTheGamesList) {
    StartServer(kDemoScene, "Started on port");
    MasterPeer other(port);
    other.LogInAsGuest();
    // The other user's lobby gives the games list an entry to show, and its creator is the first
    // of the two players counted below.
    const auto lobby = Await<std::shared_ptr<JoinedLobby>>([&](auto done) {
                           other.client.Lobbies.CreateAndJoin(DemoLobbyFactories::kAll[0].id, {}, done);
                       }).value;
    ASSERT_TRUE(lobby);
    LoadScene(kDemoClientScene);
    ASSERT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
    Click("Accounts/QuickAuth/Panel/Guest");
    Click("Page/Choices/Find");
    // The entry comes from the server, so it may appear later than the window.
    ASSERT_TRUE(WaitFor([] { return static_cast<bool>(Scene::FindComponent<GamesListUiItem>()); }));
    // Selects the entry; `Click` then waits until Join can be used.
    Scene::FindComponent<GamesListUiItem>()->OnClick();
    Click("GamesList/Panel/Footer/Actions/Join");

    ASSERT_TRUE(WaitFor([] { return Scene::Find("/Canvas/Lobby")->IsActive(); }));
    EXPECT_EQ(Scene::FindComponent<LobbyUi>()->PlayerCount->text, "2 Players (2 Max)");
    EXPECT_FALSE(Scene::Find("/Canvas/GamesList")->IsActive());
}

TEST_F(Samples, APortalMovesThePlayerBetweenTwoZoneServers) {
    StartServer(kWorldScene, "WorldDemo-ZoneMain zone spawn status: Finalized");
    // Both zones must be up before the player enters, or the portal might have nowhere to lead.
    ASSERT_TRUE(server->WaitForOutput("WorldDemo-ZoneSecondary zone spawn status: Finalized"));
    // Registers the account that the player uses below, and later tries teleports that it has no
    // right to.
    MasterPeer stranger(port);
    ASSERT_EQ(stranger.Register("Ada", "ada@example.org"), "");
    LoadScene(kWorldScene);
    LogIn("Ada");
    Click("Page/Enter");

    // Whichever zone registered first is the way in.
    ASSERT_TRUE(WaitFor([] { return Scene::IsGameScene(Scene::CurrentName()); }));
    const bool startsInMain = Scene::CurrentName() == kMainZoneScene;
    Ref<MiniPlayerController> character = OwnCharacterIn(startsInMain ? kMainZoneScene : kSecondaryZoneScene);
    EXPECT_EQ(stranger.Ask(WorldDemoOpCodes::TeleportRequest, TeleportRequestPacket{"Ada", "Main"}),
              "Unauthorized: Unauthorized");
    // The portal takes the player to another scene, so arrival shows as the old character's
    // reference becoming empty.
    ASSERT_TRUE(WalkTo<ZonePortal>(character, [&] { return !character; }));
    // The destination is the zone the player did not start in: from Main it is Secondary, and the
    // other way round.
    EXPECT_EQ(*OwnCharacterIn(startsInMain ? kSecondaryZoneScene : kMainZoneScene).Name, "Ada");

    // Once the peer has registered a room its request is no longer refused as unauthorized, and
    // fails on the unknown user instead.
    stranger.RegisterRoom({.Properties = {{kZoneNameKey, "Third"}}});
    EXPECT_EQ(stranger.Ask(WorldDemoOpCodes::TeleportRequest, TeleportRequestPacket{"Nobody", "Main"}),
              "Failed: User was not found");
}

TEST_F(Samples, AloneAPlayerWhoWalksOffTheIslandComesBack) {
    // No server is started here: the scene must provide a local player by itself.
    LoadScene(kMiniGameScene);
    auto& character = OwnCharacterIn(kMiniGameScene);
    InputFeed::Press(Key::S);
    ASSERT_TRUE(AdvanceUntil([&] { return character.Position().y < -10; }, 10s));
    InputFeed::Release(Key::S);
    // Falling below -10 and then being above -1 again can only mean that the character was put
    // back.
    EXPECT_TRUE(AdvanceUntil([&] { return character.Position().y > -1; }, 5s));
}

TEST_F(Samples, TheBasicsStartEachRoleByItsButton) {
    // This process becomes the master too, so relative paths resolve in the test's folder from
    // here on.
    std::filesystem::current_path(folder);
    LoadScene(kBasicsScene);
    Click("Page/Roles/Master/Go");
    Click("Page/Roles/Client/Go");
    // The spawner is started only after the client has connected to the master.
    ASSERT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
    Click("Page/Roles/Spawner/Go");
    EXPECT_TRUE(WaitFor([&] { return Logged("Spawner successfully created"); }));
}

TEST_F(Samples, TheTwoTestProgramsTalk) {
    const auto portText = std::to_string(port);
    const Program talker(
        {.folder = folder / "server",
         .arguments = {"-batchmode", "-scene", kTestServerScene, "-startServer", "-sendMessages", "-port", portText}});
    // The listener starts only when the port is open, so it does not depend on trying again.
    ASSERT_TRUE(talker.WaitForOutput("Server: listening on port " + portText));
    const Program listener(
        {.folder = folder / "client", .arguments = {"-batchmode", "-scene", kTestClientScene, "-port", portText}});
    EXPECT_TRUE(listener.WaitForOutput("Client: Got message Message 2"));
}

}  // namespace

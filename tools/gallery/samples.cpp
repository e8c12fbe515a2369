/*
 * Takes pictures of the sample scenes, mostly by loading a scene, letting it run for a moment and
 * capturing it. The lobby windows need more: they are opened by hand and fed a made-up lobby and
 * chat messages. The functions at the end of the file are registered by name, and each loads its
 * own scene, so none builds on what another has loaded.
 */
#include "content/samples/samples.h"

#include "engine/platform/settings.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/lobby/lobby_chat_ui.h"
#include "frontend/online/lobby/lobby_create_ui.h"
#include "frontend/online/lobby/lobby_ui.h"
#include "gallery/gallery.h"
#include "support/ports.h"

namespace {

using namespace content;
using namespace Lattice;

LobbyDataPacket StagedLobby() {
    LobbyDataPacket data{
        .LobbyType = "2 vs 2 vs 4",
        .GameMaster = "Ada",
        .CurrentUserUsername = "Ada",
        .LobbyName = "Friday night",
        .LobbyProperties = {{"speed", "2x"}},
        .MaxPlayers = 8,
        .Controls = {{0, "Game Speed", "speed", {"1x", "2x"}}, {0, "Gravity", "gravity", {"On", "Off"}}},
        .EnableManualStart = true,
        .EnableReadySystem = true,
        .EnableTeamSwitching = true};
    // The last numbers, 2, 2 and 4, match the lobby type and add up to its 8 players. Teams are
    // keyed by name, and each member below names one of these keys.
    for (const LobbyTeamData& team : {LobbyTeamData{"Team Blue", 1, 2}, {"Team Red", 1, 2}, {"N00bs", 0, 4}})
        data.Teams[team.Name] = team;
    for (const LobbyMemberData& member : {LobbyMemberData{"Ada", {}, true, "Team Blue"},
                                          {"Guest-4", {}, false, "Team Red"},
                                          {"<b>Grace", {}, true, "Team Red"},
                                          {"Linus", {}, true, "N00bs"}}) {
        data.Players[member.Username] = member;
    }
    return data;
}

void LobbyWindows() {
    // The same name as the staged lobby's current user and game master, so account and lobby agree
    // on who is looking.
    Nexa::Client().Auth.AccountInfo = {.Username = "Ada"};
    LoadScene(kDemoClientScene);
    gallery::Snap("menu");
    // The window starts inactive, and a search without this flag could miss it.
    auto& create = Scene::FindComponent<LobbyCreateUi>(Inactive::Include)->Object();
    create.SetActive(true);
    gallery::Snap("create");
    create.SetActive(false);

    auto& window = *Scene::FindComponent<LobbyUi>(Inactive::Include);
    window.Initialize(std::make_shared<JoinedLobby>(Nexa::Client().Lobbies, StagedLobby(), Nexa::Connection()));
    window.Chat->OnMessageReceived({"Linus", "Is <b>everyone</b> here? I can only stay for one round tonight."});
    window.Chat->OnMessageReceived({"System", "Not all players are ready", true});
    StepFrame();
    gallery::Snap();
}

void Island(const char* scene) {
    // Set before the load, so that a scene that opens its port on loading already finds a free
    // one.
    Settings::Override(fmt::format("network.port = {}", FreePort()));
    LoadScene(scene);
    Advance(0.4s);
    gallery::Snap();
}

void LogWindow() {
    LoadScene(kTestServerScene);
    Log::Info("An ordinary line, with <b>markup</b> shown as it is");
    Log::Warning("A warning");
    Advance(0.1s);
    gallery::Snap();
}

const gallery::Area samples([] {
    gallery::Add("samples/log", LogWindow);
    gallery::Add("samples/lobby", LobbyWindows);
    gallery::Add("samples/mini_game", [] { Island(kMiniGameScene); });
    gallery::Add("samples/zone", [] { Island(kSecondaryZoneScene); });
    for (const char* scene : {kBasicsScene, kDemoScene, kDemoMasterAndSpawnerScene, kWorldScene}) {
        // The scene is captured by value, since the loop variable is gone once the loop ends.
        gallery::Add(fmt::format("samples/{}", scene), [scene] {
            LoadScene(scene);
            Advance(0.1s);
            gallery::Snap();
        });
    }
});

}  // namespace

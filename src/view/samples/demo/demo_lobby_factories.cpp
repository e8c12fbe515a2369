/*
 * Builds the demo's lobbies and registers their factories with the scene's lobbies module. The
 * factories choose teams and extras, while `Build` does the shared work: a new id, the name, the
 * given properties and the speed control. `WithGravity` adds a second control for the kinds that
 * offer it.
 */
#include "samples/demo/demo_lobby_factories.h"

#include "engine/scene/scene.h"
#include "framework/lobbies/base_lobby_auto.h"

using namespace Lattice;
using Lobby = DemoLobbyFactories::Lobby;

namespace {

constexpr auto kColorKey = "color";

LobbyTeam Blue(int maxPlayers) {
    return {.Name = "Team Blue", .MaxPlayers = maxPlayers, .Properties = {{kColorKey, "0000FF"}}};
}

LobbyTeam Red(int maxPlayers) {
    return {.Name = "Team Red", .MaxPlayers = maxPlayers, .Properties = {{kColorKey, "FF0000"}}};
}

/// A named lobby with the speed control.
template <class Kind = BaseLobby>
std::shared_ptr<Kind> Build(LobbiesModule& module, const StringDictionary& properties, std::vector<LobbyTeam> teams,
                            LobbyConfig config = {}) {
    // Returned as `Kind` rather than as `Lobby`, so that `ThreeVsThreeQueue` can call
    // `StartAutomation` on the result.
    auto lobby = std::make_shared<Kind>(module.GenerateLobbyId(), std::move(teams), module, config);
    lobby->Name = DemoLobbyFactories::ExtractLobbyName(properties);
    lobby->SetLobbyProperties(properties);
    lobby->AddControl({.Label = "Game Speed", .PropertyKey = "speed", .Options = {"1x", "2x", "3x"}}, "2x");
    return lobby;
}

// Returns the same lobby that it was given, not a copy.
Lobby WithGravity(Lobby lobby) {
    lobby->AddControl({.Label = "Gravity", .PropertyKey = "gravity", .Options = {"On", "Off"}});
    return lobby;
}

}  // namespace

Lobby DemoLobbyFactories::OneVsOne(LobbiesModule& module, const StringDictionary& properties, IPeer&) {
    return WithGravity(Build(module, properties, {Blue(1), Red(1)}));
}

Lobby DemoLobbyFactories::Deathmatch(LobbiesModule& module, const StringDictionary& properties, IPeer&) {
    // A single team of up to ten, with no name or colour of its own, and no gravity control.
    return Build(module, properties, {{.MaxPlayers = 10}});
}

Lobby DemoLobbyFactories::TwoVsTwoVsFour(LobbiesModule& module, const StringDictionary& properties, IPeer&) {
    // The minimum of 0 makes this team optional. With all three teams full there are 2 + 2 + 4 = 8
    // players.
    const LobbyTeam newcomers{.Name = "N00bs", .MinPlayers = 0, .MaxPlayers = 4, .Properties = {{kColorKey, "00FF00"}}};
    return WithGravity(Build(module, properties, {Blue(2), Red(2), newcomers}));
}

Lobby DemoLobbyFactories::ThreeVsThreeQueue(LobbiesModule& module, const StringDictionary& properties, IPeer&) {
    const auto lobby = Build<BaseLobbyAuto>(module, properties, {Blue(3), Red(3)}, {.EnableReadySystem = false});
    lobby->StartAutomation();
    return WithGravity(lobby);
}

void DemoFactoriesSetup::OnStart() {
    const auto module = Scene::FindComponent<LobbiesModule>();
    // A new kind needs only an entry in `kAll` to be registered here.
    for (const auto& [id, create] : DemoLobbyFactories::kAll) module->AddFactory({id, create});
}

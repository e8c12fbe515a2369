/*
 * Spawns the mini game's characters, either for everyone who connects or, in the room variant, for
 * players whom the game room reports as joined. There `OnPlayerJoined` builds a profile, has it
 * filled and only then spawns the character, whose coin changes are written back to the profile. A
 * disconnect disposes of that profile.
 */
#include "samples/mini_game/mini_network_managers.h"

#include "engine/scene/scene.h"
#include "framework/services/nexa_server.h"
#include "hosting/arena_game_room.h"
#include "samples/demo/demo_player_profiles.h"
#include "samples/mini_game/mini_player_controller.h"

using namespace Lattice;

void MiniNetworkManager::OnStart() {
    if (HostOnStart) StartHost();
}

MiniPlayerController& MiniNetworkManager::SpawnPlayer(net::Connection connection, const std::string& playerName,
                                                      const std::string& weaponSprite,
                                                      std::optional<Vector3> position) {
    auto& character = MiniPlayer.Make();
    auto& player = *character.Get<MiniPlayerController>();
    position ? character.SetPosition(*position) : player.MoveToRandomSpawnPoint();
    player.SetWeapon(weaponSprite);
    player.Setup(playerName);
    // Place, weapon and name are set before the character is activated and handed to its
    // connection.
    character.SetActive(true);
    AddPlayer(connection, character);
    return player;
}

void MiniNetworkManager::DisconnectAllPlayers() {
    for (const auto& player : Scene::FindComponents<MiniPlayerController>()) player->Owner().Disconnect();
}

void NetworkManagerSample::OnWake() {
    MiniNetworkManager::OnWake();
    if (!GameRoom) return Log::Error("Game Room property is not set on NetworkManager");
    GameRoom->PlayerJoined.Add(*this, &NetworkManagerSample::OnPlayerJoined);
}

void NetworkManagerSample::OnStartServer() { GameRoom->StartServer(); }

void NetworkManagerSample::OnServerDisconnect(net::Connection connection) {
    // `extract` removes the entry as it hands it over, so each profile is released once. A player
    // who left before spawning has no entry.
    if (const auto release = releaseProfile.extract(connection.Id())) release.mapped()();
    GameRoom->ClientDisconnected(connection);
}

void NetworkManagerSample::OnPlayerJoined(const ArenaNexaPlayer& player) {
    const auto profile = DemoPlayerProfiles::CreateProfileInServer(player.Username());
    const auto spawn = [this, profile, connection = player.Connection](bool filled, const std::string& error) {
        // A failure is only logged: the player still spawns with what the profile holds, which
        // starts at 10 coins.
        if (!filled) Logs::Error("Failed to retrieve profile values: " + error);
        // The player may have left while the profile was being filled. No release was stored by
        // then, so the profile is disposed of here.
        if (!connection.IsOpen()) return profile->Dispose();
        releaseProfile[connection.Id()] = [profile] { profile->Dispose(); };

        auto& coins = *profile->GetProperty<ObservableInt>(DemoPlayerProfiles::kCoinsKey);
        auto& character = SpawnPlayer(connection, profile->Username);
        character.Coins = coins.Value();
        // Added after the first value is copied, so that copy is not written back.
        character.CoinsChanged.Add(*profile, [&coins, &character] { coins.Set(character.Coins); });
    };
    Nexa::Server().Profiles.FillProfileValues(profile, WhileAlive(*this, spawn));
}

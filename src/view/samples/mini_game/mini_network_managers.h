#pragma once

#include <optional>

#include "net/manager.h"

class ArenaGameRoom;
class MiniPlayerController;
struct ArenaNexaPlayer;

/// The mini game without a master: everyone who connects gets a player.
class MiniNetworkManager : public net::Manager {
public:
    /// At a random start position, unless one is given.
    MiniPlayerController& SpawnPlayer(net::Connection connection, const std::string& playerName,
                                      const std::string& weaponSprite = "carrot",
                                      std::optional<Vector3> position = std::nullopt);

    /// Spawnable; makes a `MiniPlayerController`.
    Template MiniPlayer;
    bool HostOnStart = false;

    // Required of this class, though nothing in this program calls these.
    void DisconnectAllPlayers();

private:
    void OnStart() override;
    void OnServerAddPlayer(net::Connection connection) override { SpawnPlayer(connection, "Player"); }
};

/// The mini game as a room: an admitted player gets a character, whose coins live in the player's profile.
class NetworkManagerSample : public MiniNetworkManager {
public:
    Ref<ArenaGameRoom> GameRoom;

private:
    void OnWake() override;
    void OnStartServer() override;
    void OnServerAddPlayer(net::Connection) override {}
    void OnServerDisconnect(net::Connection connection) override;
    void OnPlayerJoined(const ArenaNexaPlayer& player);

    /// By connection id: lets go of the player's profile.
    std::map<int, std::function<void()>> releaseProfile;
};

#pragma once

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

/// The keys of the dictionaries that describe rooms, spawn requests and lobbies.
struct NexaDictKeys {
    static constexpr auto MaxPlayers = "nexa.maxPlayers";
    static constexpr auto RoomName = "nexa.roomName";
    static constexpr auto MapName = "nexa.mapName";
    static constexpr auto SceneName = "nexa.sceneName";
    static constexpr auto RoomId = "nexa.roomId";
    static constexpr auto RoomPassword = "nexa.roomPsw";
    static constexpr auto ExecutablePath = "nexa.exePath";
    static constexpr auto LobbyFactoryId = "nexa.lobbyFactory";
    static constexpr auto LobbyName = "nexa.lobbyName";
    static constexpr auto LobbyTeam = "nexa.lobbyTeam";
    /// "true" means listed, whatever the key's text suggests; peers rely on it.
    static constexpr auto IsPublic = "nexa.isPrivate";
    static constexpr auto Region = "nexa.region";
    static constexpr auto GameMode = "nexa.gameMode";
    static constexpr auto GameDifficulty = "nexa.gameDifficulty";
};

}  // namespace Lattice::MasterServer

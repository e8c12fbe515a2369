#pragma once

#include "framework/lobbies/base_lobby.h"

namespace Lattice::MasterServer {

/// A lobby without a game master, which counts down by itself once it has enough players, and plays one game.
class BaseLobbyAuto : public BaseLobby {
public:
    BaseLobbyAuto(std::int32_t lobbyId, std::vector<LobbyTeam> teams, LobbiesModule& module, LobbyConfig config);

    /// Call it once. The countdown ends with its one attempt to start, whatever comes of that.
    void StartAutomation();

    Seconds WaitSecondsAfterMinPlayersReached = 10s;
    Seconds WaitSecondsAfterFullTeams = 5s;

private:
    void CountDownInASecond(Seconds wait);
    void CountDown(Seconds wait);
};

}  // namespace Lattice::MasterServer

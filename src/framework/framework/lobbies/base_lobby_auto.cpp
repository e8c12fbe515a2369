/*
 * Runs a countdown on one-second timers, where a tick starts the wait anew because players are
 * lacking, passes on a shorter wait, or starts the game. The remaining time travels as an argument
 * from tick to tick, so no field holds it.
 */
#include "framework/lobbies/base_lobby_auto.h"

#include "framework/core/timing/l_timer.h"

namespace Lattice::MasterServer {

BaseLobbyAuto::BaseLobbyAuto(std::int32_t lobbyId, std::vector<LobbyTeam> teams, LobbiesModule& module,
                             LobbyConfig config)
    : BaseLobby(lobbyId, std::move(teams), module, config) {
    Config.PlayAgainEnabled = false;
    Config.EnableManualStart = true;
    Config.EnableGameMasters = false;
}

void BaseLobbyAuto::StartAutomation() { CountDownInASecond(WaitSecondsAfterMinPlayersReached); }

void BaseLobbyAuto::CountDownInASecond(Seconds wait) {
    LTimer::AfterSeconds(1s, WhileAlive(*this, [this, wait] { CountDown(wait); }));
}

void BaseLobbyAuto::CountDown(Seconds wait) {
    if (IsDestroyed() || State() != LobbyState::Preparations) return;
    if (PlayerCount() < MinPlayers) {
        SetStatusText(fmt::format("Waiting for players: {} more", MinPlayers - PlayerCount()));
        return StartAutomation();
    }
    if (const auto* team = UndermannedTeam()) {
        SetStatusText(fmt::format("Not enough players in team '{}'", team->Name));
        return StartAutomation();
    }
    wait -= 1s;
    // With the default waits, a tick that carries 10s leaves 9s; if no team can take another
    // player, that drops to 5s at once. A wait already below 5s stays as it is.
    if (std::ranges::none_of(Teams(), &LobbyTeam::CanAddPlayer)) wait = std::min(wait, WaitSecondsAfterFullTeams);
    SetStatusText(fmt::format("Starting game in {:.7g}", wait.count()));
    if (wait > 0s) return CountDownInASecond(wait);
    StartGame();
}

}  // namespace Lattice::MasterServer

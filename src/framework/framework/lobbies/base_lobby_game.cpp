/*
 * Takes a lobby from its preparations to a running game server, then back or into an end state. A
 * start asks the spawners for a task, whose status changes drive the lobby's state; once
 * finalized, the task names the room, and the destruction of that room ends the game. Task and
 * room are followed through events and let go together, so nothing from an earlier game can move
 * the lobby later.
 */
#include "framework/core/text_rules.h"
#include "framework/lobbies/base_lobby.h"
#include "framework/lobbies/lobbies_module.h"

namespace Lattice::MasterServer {

std::optional<std::string> BaseLobby::ManualStartRefusal(const LobbyMember& member) const {
    if (!Config.EnableManualStart) return "You cannot start the game manually";
    if (&member != gameMaster) return "You're not the master of this game";
    if (state != LobbyState::Preparations) return "Invalid lobby state";
    if (isDestroyed) return "Lobby is destroyed";
    // The game master's own flag is not asked for: requesting the start stands in for it.
    if (std::ranges::any_of(members,
                            [this](const LobbyMember& other) { return !other.IsReady && &other != gameMaster; }))
        return "Not all players are ready";
    if (PlayerCount() < MinPlayers) return fmt::format("Not enough players. Need {} more ", MinPlayers - PlayerCount());
    if (const auto* team = UndermannedTeam()) return fmt::format("Team {} does not have enough players", team->Name);
    return std::nullopt;
}

bool BaseLobby::StartGameManually(const LobbyUserExtension& user) {
    const auto* member = MemberOf(user.Peer);
    if (!member) return false;
    const auto refusal = ManualStartRefusal(*member);
    if (refusal) SendChatMessage(*member, SystemLine(*refusal));
    return !refusal && StartGame();
}

void BaseLobby::OnAllPlayersReady() {
    if (Config.StartGameWhenAllReady && state == LobbyState::Preparations && !UndermannedTeam()) StartGame();
}

std::string BaseLobby::GenerateCmdArgs() const { return fmt::format("{} {}", NexaArgs::Names::LobbyId, Id); }

bool BaseLobby::StartGame() {
    if (isDestroyed) return false;
    // Written before the check, so that the spawn request is built from properties that already
    // hold it.
    properties[NexaDictKeys::IsPublic] = "false";
    auto& spawners = *module->SpawnersModule;
    // A scene that no spawner may start is refused like a start that finds no spawner.
    const auto checked = spawners.CheckClientProperties(properties);
    const auto task =
        checked ? spawners.Spawn(*checked, properties.GetOr(NexaDictKeys::Region), GenerateCmdArgs()) : nullptr;
    if (!task) {
        BroadcastChatMessage(SystemLine("Servers are busy"));
        return false;
    }

    // Kept in a local because ForgetGame empties the field. Unfollowing comes before the abort, so
    // a status change caused by Abort cannot be taken for a failure of the new game.
    const auto earlier = gameSpawnTask;
    ForgetGame();
    if (earlier) earlier->Abort();
    SetState(LobbyState::StartingGameServer, "Starting game server");
    gameSpawnTask = task;
    task->StatusChanged.Add(*this, &BaseLobby::OnSpawnServerStatusChanged);
    return true;
}

void BaseLobby::SetState(LobbyState newState, const std::string& text) {
    // The exchange stores the new state and yields the old one, so a repeated state sends nothing
    // and leaves the ready flags alone.
    if (std::exchange(state, newState) == newState) return;
    SetStatusText(text);
    for (auto& member : members) SetReadyState(member, false);
    Broadcast(NexaOpCodes::LobbyStateChange, static_cast<std::int32_t>(state));
}

void BaseLobby::OnSpawnServerStatusChanged(SpawnStatus status) {
    if (status == SpawnStatus::Finalized) {
        SetState(LobbyState::GameInProgress, "Game in progress");
        OnGameServerFinalized();
    } else if (status < SpawnStatus::None && state == LobbyState::StartingGameServer) {
        // The same low status means two things: while the server is starting it is a failed start,
        // and in a running game it is the end.
        ForgetGame();
        SetState(Config.PlayAgainEnabled ? LobbyState::Preparations : LobbyState::FailedToStart,
                 "Failed to start server");
        BroadcastChatMessage(SystemLine("Failed to start a game server"));
    } else if (status < SpawnStatus::None) {
        EndGame();
    }
}

void BaseLobby::OnGameServerFinalized() {
    const auto& packet = gameSpawnTask->FinalizationPacket;
    // Without a packet or a room id the game still counts as in progress, but no room is followed:
    // access requests are refused, and only the task's status can end the game.
    if (!packet) return;
    const auto roomId = TextRules::ParseInt(packet->FinalizationData.GetOr(NexaDictKeys::RoomId));
    if (!roomId) return BroadcastChatMessage(SystemLine("Game server finalized, but room ID cannot be found"));
    room = module->RoomsModule->GetRoom(*roomId);
    if (room) room->Destroyed.Add(*this, [this](RegisteredRoom&) { EndGame(); });
}

void BaseLobby::ForgetGame() {
    // Field by field, the exchange empties it while a local keeps the object for unsubscribing.
    // Empty fields are skipped, so a second call does nothing.
    if (const auto task = std::exchange(gameSpawnTask, nullptr)) task->StatusChanged.RemoveAllOf(*this);
    if (const auto played = std::exchange(room, nullptr)) played->Destroyed.RemoveAllOf(*this);
}

void BaseLobby::EndGame() {
    ForgetGame();
    SetState(Config.PlayAgainEnabled ? LobbyState::Preparations : LobbyState::GameOver, "Game is over");
}

void BaseLobby::HandleGameAccessRequest(const IncommingMessage& message) {
    if (!room) return message.Respond("Game is not running", ResponseStatus::Failed);
    // The callback holds its own copy of the message, so it can respond even after this method has
    // returned.
    room->GetAccess(*message.Peer, [message](const std::optional<RoomAccessPacket>& access, const std::string& error) {
        if (access) return message.Respond(*access, ResponseStatus::Success);
        message.Respond(error.empty() ? "Failed to get access to game" : error, ResponseStatus::Failed);
    });
}

}  // namespace Lattice::MasterServer

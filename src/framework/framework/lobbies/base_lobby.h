#pragma once

#include <list>

#include "framework/lobbies/lobby_team.h"
#include "framework/services/rooms/registered_room.h"
#include "framework/services/spawners/spawn_task.h"

namespace Lattice::MasterServer {

class LobbiesModule;

struct LobbyConfig {
    bool EnableTeamSwitching = true;
    /// After a game or a failed start the lobby returns to its preparations.
    bool PlayAgainEnabled = true;
    /// Only tells clients to show ready flags; the requests are taken either way.
    bool EnableReadySystem = true;
    bool AllowJoiningWhenGameIsLive = true;
    /// One member alone may change the lobby's properties and start the game.
    bool EnableGameMasters = true;
    bool StartGameWhenAllReady = false;
    bool EnableManualStart = true;
    bool AllowPlayersChangeLobbyProperties = true;
};

/// A lobby on the master: members in teams, who are told of every change, and in the end a game server of their own.
/// It is destroyed when its last member leaves. Always owned by a `std::shared_ptr`.
class BaseLobby : public Trackable, public std::enable_shared_from_this<BaseLobby> {
public:
    /// The most that clients may put into the properties of a lobby, or of a member. They travel in every snapshot and
    /// games list, which must stay small enough for everyone to receive.
    static constexpr std::size_t kMaxPropertyBytes = 4096;

    BaseLobby(std::int32_t lobbyId, std::vector<LobbyTeam> teams, LobbiesModule& module, LobbyConfig config);
    BaseLobby(const BaseLobby&) = delete;
    BaseLobby& operator=(const BaseLobby&) = delete;
    virtual ~BaseLobby() = default;

    // Members

    /// The reason when the user cannot join.
    std::optional<std::string> AddPlayer(LobbyUserExtension& user);
    void RemovePlayer(LobbyUserExtension& user);
    /// Removes everyone and kills the game server.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed; }
    int PlayerCount() const { return static_cast<int>(members.size()); }
    LobbyMember* GetMember(const std::string& username);
    LobbyMember* GetMemberByPeerId(std::int32_t peerId);
    LobbyMember* GameMaster() const { return gameMaster; }
    bool TryJoinTeam(const std::string& teamName, LobbyMember& member);
    void SetReadyState(LobbyMember& member, bool isReady);
    bool SetPlayerProperty(LobbyMember& member, const std::string& key, const std::string& value);

    // Properties

    /// For setting the lobby up: nobody is told.
    void SetLobbyProperties(const StringDictionary& values);
    void SetProperty(const std::string& key, const std::string& value);
    /// On a user's request. It takes the game master, or any member where there is none.
    virtual bool SetProperty(const LobbyUserExtension& setter, const std::string& key, const std::string& value);
    /// Without a default, the property starts at the first option.
    void AddControl(LobbyPropertyData control, std::optional<std::string> defaultValue = std::nullopt);
    /// The room's password is left out unless the peer is a member.
    StringDictionary GetPublicProperties(const IPeer& peer) const;
    /// With the properties that `viewer` may see.
    LobbyDataPacket GenerateLobbyData(const IPeer& viewer) const;

    // Chat

    void HandleChatMessage(const LobbyMember& member, const IncommingMessage& message);
    void SendChatMessage(const LobbyMember& member, const LobbyChatPacket& line);
    void BroadcastChatMessage(const LobbyChatPacket& line);
    void SetStatusText(const std::string& text);

    // The game

    LobbyState State() const { return state; }
    /// A refusal is told to the user as a chat line.
    virtual bool StartGameManually(const LobbyUserExtension& user);
    /// False, after telling the members why, when no game server can be asked for.
    virtual bool StartGame();
    void HandleGameAccessRequest(const IncommingMessage& message);
    // Empty and -1 while no game runs.
    std::string GameIp() const { return room ? room->Options.RoomIp : ""; }
    int GamePort() const { return room ? room->Options.RoomPort : -1; }

    const std::int32_t Id;
    std::string Name;
    /// The id of the factory that built it.
    std::string Type;
    LobbyConfig Config;
    /// The sums over the teams.
    const int MinPlayers;
    const int MaxPlayers;

    Event<LobbyMember&> PlayerAdded;
    Event<LobbyMember&> PlayerRemoved;
    Event<BaseLobby&> Destroyed;

protected:
    virtual bool IsPlayerAllowed(const std::string& /*username*/, const LobbyUserExtension&) const { return true; }
    virtual bool IsPlayerPropertyChangeable(const LobbyMember&, const std::string& /*key*/,
                                            const std::string& /*value*/) const {
        return true;
    }
    /// The emptiest team that has room, the first on a tie.
    virtual LobbyTeam* PickTeamForPlayer();
    /// The member who joined first.
    virtual void PickNewGameMaster();
    virtual std::string GenerateCmdArgs() const;
    virtual void OnAllPlayersReady();

    static LobbyChatPacket SystemLine(std::string text) {
        return {.Sender = "System", .Message = std::move(text), .IsError = true};
    }
    /// The first team that lacks players, if any.
    const LobbyTeam* UndermannedTeam() const;
    const std::vector<LobbyTeam>& Teams() const { return teams; }

private:
    void Broadcast(NexaOpCodes opCode, Payload payload) const;
    const LobbyMember* MemberOf(const IPeer& peer) const;
    std::optional<std::string> ManualStartRefusal(const LobbyMember& member) const;
    void SetState(LobbyState newState, const std::string& text);
    void OnSpawnServerStatusChanged(SpawnStatus status);
    void OnGameServerFinalized();
    /// Stops following the task and the room.
    void ForgetGame();
    void EndGame();

    Ref<LobbiesModule> module;
    std::vector<LobbyTeam> teams;
    /// In the order of joining.
    std::list<LobbyMember> members;
    LobbyMember* gameMaster = nullptr;
    StringDictionary properties;
    std::vector<LobbyPropertyData> controls;
    LobbyState state = LobbyState::Preparations;
    std::string statusText;
    Ref<SpawnTask> gameSpawnTask;
    Ref<RegisteredRoom> room;
    bool isDestroyed = false;
};

}  // namespace Lattice::MasterServer

#pragma once

#include "framework/lobbies/joined_lobby.h"

namespace Lattice::MasterServer {

using CreateLobbyCallback = ResultCallback<std::int32_t>;
/// The lobby is null on failure.
using JoinLobbyCallback = std::function<void(const std::shared_ptr<JoinedLobby>& lobby, const std::string& error)>;

/// A player's lobby calls. Once joined, `JoinedLobby` is the handier way to most of them.
class NexaLobbiesClient : public NexaBaseClient {
public:
    /// `rooms` is told of the accesses that come through a lobby.
    NexaLobbiesClient(IClientSocket& connection, NexaRoomsClient& rooms) : NexaBaseClient(connection), rooms(rooms) {}

    /// The creator is no member until it joins.
    void CreateLobby(const std::string& factory, StringDictionary properties, CreateLobbyCallback callback,
                     IClientSocket* connection = nullptr);
    void CreateAndJoin(const std::string& factory, StringDictionary properties, JoinLobbyCallback callback);
    /// Every join makes a fresh view.
    void JoinLobby(std::int32_t lobbyId, JoinLobbyCallback callback, IClientSocket* connection = nullptr);
    /// A failure is logged; the callback runs in every case.
    void LeaveLobby(std::int32_t lobbyId, std::function<void()> callback = {}, IClientSocket* connection = nullptr);

    void SetReadyStatus(bool isReady, SuccessCallback callback, IClientSocket* connection = nullptr);
    void SetLobbyProperties(std::int32_t lobbyId, const StringDictionary& properties, SuccessCallback callback,
                            IClientSocket* connection = nullptr);
    void JoinTeam(std::int32_t lobbyId, const std::string& teamName, SuccessCallback callback,
                  IClientSocket* connection = nullptr);
    void SendChatMessage(const std::string& text, IClientSocket* connection = nullptr);
    void StartGame(SuccessCallback callback, IClientSocket* connection = nullptr);
    /// The rooms client's `AccessReceived` is raised before the callback runs.
    void GetLobbyRoomAccess(const StringDictionary& properties, RoomAccessCallback callback,
                            IClientSocket* connection = nullptr);

    std::shared_ptr<JoinedLobby> LastJoinedLobby;
    Event<JoinedLobby&> LobbyJoined;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void SetMyProperties(const StringDictionary& properties, SuccessCallback callback,
                         IClientSocket* connection = nullptr);

private:
    NexaRoomsClient& rooms;
};

}  // namespace Lattice::MasterServer

/*
 * Turns a player's lobby calls into requests to the master and, chat aside, hands the outcome to
 * the caller's callback. Creating and joining are separate requests, which CreateAndJoin chains. A
 * successful join builds a JoinedLobby, keeps it in LastJoinedLobby and announces it through
 * LobbyJoined. Callbacks that use this client are wrapped in WhileAlive, because an answer arrives
 * later than the call that asked for it.
 */
#include "framework/lobbies/nexa_lobbies_client.h"

#include "framework/core/logging/logs.h"
#include "framework/core/nexa_dict_keys.h"

namespace Lattice::MasterServer {

void NexaLobbiesClient::CreateLobby(const std::string& factory, StringDictionary properties,
                                    CreateLobbyCallback callback, IClientSocket* connection) {
    // The factory's id travels inside the properties and replaces any value already under that
    // key. The dictionary is a copy, so the caller's own is unchanged.
    properties[NexaDictKeys::LobbyFactoryId] = factory;
    AskFor(connection, NexaOpCodes::CreateLobby, properties, std::move(callback), kUnknownError);
}

void NexaLobbiesClient::CreateAndJoin(const std::string& factory, StringDictionary properties,
                                      JoinLobbyCallback callback) {
    const auto join = [this, callback = std::move(callback)](const std::optional<std::int32_t>& lobbyId,
                                                             const std::string& error) {
        if (!lobbyId) return callback(nullptr, "Failed to create lobby: " + error);
        // If this second step fails, the lobby that was just created is not taken back here; the
        // caller gets null and the join's error.
        JoinLobby(*lobbyId, [callback](const std::shared_ptr<JoinedLobby>& lobby, const std::string& joinError) {
            callback(lobby, lobby ? "" : "Failed to join the lobby: " + joinError);
        });
    };
    CreateLobby(factory, std::move(properties), WhileAlive(*this, join));
}

void NexaLobbiesClient::JoinLobby(std::int32_t lobbyId, JoinLobbyCallback callback, IClientSocket* connection) {
    // The connection is settled once, so that the view is tied to the same socket that carried the
    // request.
    auto& socket = Use(connection);
    const auto finish = [this, &socket, callback = std::move(callback)](const std::optional<LobbyDataPacket>& data,
                                                                        const std::string& error) {
        if (!data) return callback(nullptr, error);
        // The view is stored and follows its notices before the callback runs, so the callback can
        // already use it. The local pointer keeps it alive for LobbyJoined even if the callback
        // replaces LastJoinedLobby.
        const auto lobby = LastJoinedLobby = std::make_shared<JoinedLobby>(*this, *data, socket);
        lobby->FollowNotices();
        callback(lobby, {});
        LobbyJoined.Raise(*lobby);
    };
    // The continuation uses both this client and the socket by reference, hence one guard for
    // each.
    AskFor<LobbyDataPacket>(&socket, NexaOpCodes::JoinLobby, lobbyId, WhileAlive(*this, WhileAlive(socket, finish)),
                            kUnknownErrorTitled);
}

void NexaLobbiesClient::LeaveLobby(std::int32_t lobbyId, std::function<void()> callback, IClientSocket* connection) {
    const auto finish = [callback = std::move(callback)](bool left, const std::string& error) {
        if (!left) Logs::Error(error);
        if (callback) callback();
    };
    Ask(connection, NexaOpCodes::LeaveLobby, lobbyId, finish, "Something went wrong when trying to leave a lobby");
}

void NexaLobbiesClient::SetReadyStatus(bool isReady, SuccessCallback callback, IClientSocket* connection) {
    Ask(connection, NexaOpCodes::LobbySetReady, isReady ? 1 : 0, std::move(callback), kUnknownError);
}

void NexaLobbiesClient::SetLobbyProperties(std::int32_t lobbyId, const StringDictionary& properties,
                                           SuccessCallback callback, IClientSocket* connection) {
    Ask(connection, NexaOpCodes::SetLobbyProperties, LobbyPropertiesSetPacket{lobbyId, properties}, std::move(callback),
        kUnknownError);
}

void NexaLobbiesClient::SetMyProperties(const StringDictionary& properties, SuccessCallback callback,
                                        IClientSocket* connection) {
    Ask(connection, NexaOpCodes::SetMyLobbyProperties, properties, std::move(callback), kUnknownErrorTitled);
}

void NexaLobbiesClient::JoinTeam(std::int32_t lobbyId, const std::string& teamName, SuccessCallback callback,
                                 IClientSocket* connection) {
    Ask(connection, NexaOpCodes::JoinLobbyTeam, LobbyJoinTeamPacket{lobbyId, teamName}, std::move(callback),
        kUnknownErrorTitled);
}

void NexaLobbiesClient::SendChatMessage(const std::string& text, IClientSocket* connection) {
    // No callback is passed, so the caller gets no result for a chat message.
    Use(connection).SendMessage(NexaOpCodes::LobbySendChatMessage, text);
}

void NexaLobbiesClient::StartGame(SuccessCallback callback, IClientSocket* connection) {
    Ask(connection, NexaOpCodes::LobbyStartGame, {}, std::move(callback), kUnknownError);
}

void NexaLobbiesClient::GetLobbyRoomAccess(const StringDictionary& properties, RoomAccessCallback callback,
                                           IClientSocket* connection) {
    const auto finish = [this, callback = std::move(callback)](const std::optional<RoomAccessPacket>& access,
                                                               const std::string& error) {
        // A refusal raises no event, but the callback still gets the error.
        if (access) rooms.TriggerAccessReceivedEvent(*access);
        callback(access, error);
    };
    AskFor<RoomAccessPacket>(connection, NexaOpCodes::GetLobbyRoomAccess, properties, WhileAlive(*this, finish),
                             kUnknownErrorTitled);
}

}  // namespace Lattice::MasterServer

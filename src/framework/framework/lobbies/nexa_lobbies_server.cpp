/*
 * Asks the master, on a game server's behalf, about a lobby or one of its members, and leaves the
 * result to the callback.
 */
#include "framework/lobbies/nexa_lobbies_server.h"

namespace Lattice::MasterServer {

void NexaLobbiesServer::GetMemberData(std::int32_t lobbyId, std::int32_t peerId,
                                      ResultCallback<LobbyMemberData> callback, IClientSocket* connection) {
    // The order in the pair matters: first the lobby's id, then the peer's.
    AskFor(connection, NexaOpCodes::GetLobbyMemberData, IntPairPacket{lobbyId, peerId}, std::move(callback),
           kUnknownError);
}

void NexaLobbiesServer::GetLobbyInfo(std::int32_t lobbyId, ResultCallback<LobbyDataPacket> callback,
                                     IClientSocket* connection) {
    AskFor(connection, NexaOpCodes::GetLobbyInfo, lobbyId, std::move(callback), kUnknownError);
}

}  // namespace Lattice::MasterServer

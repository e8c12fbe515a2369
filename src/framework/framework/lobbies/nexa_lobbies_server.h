#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/lobbies/lobby_packets.h"

namespace Lattice::MasterServer {

/// A game server's questions about the lobby that it serves.
class NexaLobbiesServer : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void GetMemberData(std::int32_t lobbyId, std::int32_t peerId, ResultCallback<LobbyMemberData> callback,
                       IClientSocket* connection = nullptr);
    void GetLobbyInfo(std::int32_t lobbyId, ResultCallback<LobbyDataPacket> callback,
                      IClientSocket* connection = nullptr);
};

}  // namespace Lattice::MasterServer

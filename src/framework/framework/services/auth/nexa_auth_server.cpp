#include "framework/services/auth/nexa_auth_server.h"

#include "framework/core/security/nexa_security.h"
#include "framework/services/auth/nexa_auth_client.h"

namespace Lattice::MasterServer {

void NexaAuthServer::GetPeerAccountInfo(std::int32_t peerId, PeerAccountInfoCallback callback,
                                        IClientSocket* connection) {
    auto& socket = Use(connection);
    if (!socket.IsConnected()) return callback(std::nullopt, kNotConnectedToServer);
    NexaSecurity::PresentServerKey(socket);
    socket.SendMessage(NexaOpCodes::GetPeerAccountInfo, peerId, ToResponseCallback(std::move(callback), kUnknownError));
}

}  // namespace Lattice::MasterServer

#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/services/auth/auth_packets.h"

namespace Lattice::MasterServer {

/// A game server's account call.
class NexaAuthServer : public NexaBaseClient {
public:
    using PeerAccountInfoCallback = ResultCallback<PeerAccountInfoPacket>;

    using NexaBaseClient::NexaBaseClient;

    /// The account with which that peer of the master is logged in.
    void GetPeerAccountInfo(std::int32_t peerId, PeerAccountInfoCallback callback, IClientSocket* connection = nullptr);
};

}  // namespace Lattice::MasterServer

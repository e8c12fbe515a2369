#pragma once

#include "framework/core/transport/peer.h"
#include "framework/services/auth/auth_packets.h"
#include "framework/services/stores/auth_database.h"

namespace Lattice::MasterServer {

/// Marks a peer as logged in, for the rest of its connection.
struct UserExtension {
    IPeer& Peer;
    /// As it was at the log-in.
    MasterServer::AccountData AccountData;

    const std::string& Username() const { return AccountData.Username; }
    AccountInfoPacket CreateInfoPacket() const {
        return {.Username = Username(),
                .IsAdmin = AccountData.IsAdmin,
                .IsGuest = AccountData.IsGuest,
                .Properties = AccountData.Properties};
    }

    /// Empty for a peer that is not logged in.
    static std::string UsernameOf(const IPeer& peer) {
        const auto* user = peer.GetExtension<UserExtension>();
        return user ? user->Username() : "";
    }
    /// The folded name of the stored account that the peer logged in to; empty for a guest or a peer that is not
    /// logged in. A guest has a new name on each connection, so only this tells that two connections are one user.
    static std::string AccountKeyOf(const IPeer& peer);
};

}  // namespace Lattice::MasterServer

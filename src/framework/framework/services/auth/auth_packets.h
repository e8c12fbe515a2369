#pragma once

#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::MasterServer {

/// The reply to a log-in.
struct AccountInfoPacket {
    std::string Username;
    bool IsAdmin = false;
    bool IsGuest = false;
    OptionalDictionary Properties;

    auto Fields() { return std::tie(Username, IsAdmin, IsGuest, Properties); }
};

/// The account of a peer of the master, as a game server reads it.
struct PeerAccountInfoPacket {
    std::int32_t PeerId = 0;
    std::string Username;
    OptionalDictionary Properties;

    auto Fields() { return std::tie(PeerId, Username, Properties); }
    std::string ToString() const {
        return "[Peer account info: Peer ID: " + std::to_string(PeerId) + ", Username: " + Username +
               ", Properties: " + ToReadableString(Properties) + "]";
    }
};

/// The keys of the log-in, registration and password-change dictionaries.
struct AuthKeys {
    static constexpr auto Guest = "guest";
    static constexpr auto Token = "token";
    static constexpr auto Username = "username";
    static constexpr auto Password = "password";
    static constexpr auto Email = "email";
    static constexpr auto Code = "code";
};

}  // namespace Lattice::MasterServer

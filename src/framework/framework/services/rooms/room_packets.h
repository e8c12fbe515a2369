#pragma once

#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::MasterServer {

/// What a game server tells the master about its room.
struct RoomOptions {
    std::string Name = "Unnamed";
    std::string RoomIp;
    std::int32_t RoomPort = -1;
    /// Listed in the games list.
    bool IsPublic = false;
    /// 0 for no limit.
    std::int32_t MaxPlayers = 0;
    /// Empty for none.
    std::string Password;
    /// Seconds for which an issued access stays valid unconfirmed.
    float AccessTimeoutPeriod = 25;
    /// When off, only the master's own modules (a lobby, say) hand out accesses.
    bool AllowUsersRequestAccess = true;
    OptionalDictionary Properties;

    auto Fields() {
        return std::tie(Name, RoomIp, RoomPort, IsPublic, MaxPlayers, Password, AccessTimeoutPeriod,
                        AllowUsersRequestAccess, Properties);
    }
    std::string Address() const { return RoomIp + ":" + std::to_string(RoomPort); }
};

/// A one-time ticket to a room.
struct RoomAccessPacket {
    std::string RoomIp;
    std::int32_t RoomPort = 0;
    std::string Token;
    std::int32_t RoomId = 0;
    std::string SceneName;
    OptionalDictionary Properties;

    auto Fields() { return std::tie(Token, RoomIp, RoomPort, RoomId, SceneName, Properties); }
    /// For logs, so without the token.
    std::string ToString() const {
        return "[RoomAccessPacket| PublicAddress: " + RoomIp + ":" + std::to_string(RoomPort) +
               ", RoomId: " + std::to_string(RoomId) + ", Token: ***, Properties: " + ToReadableString(Properties) +
               "]";
    }
};

struct RoomAccessRequestPacket {
    std::int32_t RoomId = 0;
    std::string Password;
    StringDictionary Properties;

    auto Fields() { return std::tie(RoomId, Password, Properties); }
};

/// The master asks a game server for an access on a client's behalf.
struct RoomAccessProvideCheckPacket {
    std::int32_t PeerId = 0;
    std::int32_t RoomId = 0;
    std::string Username;

    auto Fields() { return std::tie(PeerId, RoomId, Username); }
};

struct RoomAccessValidatePacket {
    std::string Token;
    std::int32_t RoomId = 0;

    auto Fields() { return std::tie(Token, RoomId); }
};

struct SaveRoomOptionsPacket {
    std::int32_t RoomId = 0;
    RoomOptions Options;

    auto Fields() { return std::tie(RoomId, Options); }
};

struct PlayerLeftRoomPacket {
    std::int32_t PeerId = 0;
    std::int32_t RoomId = 0;

    auto Fields() { return std::tie(PeerId, RoomId); }
};

struct UsernameAndPeerIdPacket {
    std::string Username;
    std::int32_t PeerId = 0;

    auto Fields() { return std::tie(Username, PeerId); }
    std::string ToString() const { return "[Username: " + Username + ", Peer ID: " + std::to_string(PeerId) + "]"; }
};

}  // namespace Lattice::MasterServer

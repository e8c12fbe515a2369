/*
 * Describes one joinable game in a form shared by rooms and lobbies, so that a single list can
 * carry both.
 */
#pragma once

#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::MasterServer {

enum class GameInfoType : std::int32_t { Unknown, Room, Lobby };

/// One entry of the games list.
struct GameInfoPacket {
    std::string Address;
    /// A room's or a lobby's id, by `Type`.
    std::int32_t Id = 0;
    // Ids are to be read together with this, since a room and a lobby may have the same number.
    GameInfoType Type = GameInfoType::Unknown;
    std::string Name;
    bool IsPasswordProtected = false;
    /// 0 for no limit.
    std::int32_t MaxPlayers = 0;
    std::int32_t OnlinePlayers = 0;
    OptionalDictionary Properties;

    auto Fields() {
        return std::tie(Address, Id, Type, Name, IsPasswordProtected, MaxPlayers, OnlinePlayers, Properties);
    }
    // A game without a limit shows as "3/0" players. The name, password flag and properties are
    // left out.
    std::string ToString() const {
        const auto* type = Type == GameInfoType::Room ? "Room" : Type == GameInfoType::Lobby ? "Lobby" : "Unknown";
        return "[GameInfo: id: " + std::to_string(Id) + ", address: " + Address +
               ", players: " + std::to_string(OnlinePlayers) + "/" + std::to_string(MaxPlayers) + ", type: " + type +
               "]";
    }
};

}  // namespace Lattice::MasterServer

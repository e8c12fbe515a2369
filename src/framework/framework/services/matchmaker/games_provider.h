#pragma once

#include "framework/services/matchmaker/game_info_packet.h"

namespace Lattice::Networking {
class IPeer;
}

namespace Lattice::MasterServer {

/// A module that has entries for the games list.
class IGamesProvider {
public:
    virtual ~IGamesProvider() = default;
    virtual std::vector<GameInfoPacket> GetPublicGames(IPeer& peer, const StringDictionary& filters) const = 0;
};

}  // namespace Lattice::MasterServer

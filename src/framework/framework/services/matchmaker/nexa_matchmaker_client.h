#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/services/matchmaker/game_info_packet.h"

namespace Lattice::MasterServer {

/// A failure is logged and gives an empty list.
using FindGamesCallback = std::function<void(const std::vector<GameInfoPacket>& games)>;

/// A player's call for the games list.
class NexaMatchmakerClient : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    void FindGames(FindGamesCallback callback) { FindGames({}, std::move(callback)); }
    void FindGames(const StringDictionary& filters, FindGamesCallback callback, IClientSocket* connection = nullptr);
};

}  // namespace Lattice::MasterServer

/*
 * Requests the games list and hands it to the callback, which runs on failure too.
 */
#include "framework/services/matchmaker/nexa_matchmaker_client.h"

#include "framework/core/logging/logs.h"

namespace Lattice::MasterServer {

void NexaMatchmakerClient::FindGames(const StringDictionary& filters, FindGamesCallback callback,
                                     IClientSocket* connection) {
    using Games = std::vector<GameInfoPacket>;
    const auto finish = [callback = std::move(callback)](const std::optional<Games>& games, const std::string& error) {
        // The callback has no error parameter, so the log is the only place where a failure
        // differs from an empty list.
        if (!games) Logs::Error(error);
        callback(games.value_or(Games{}));
    };
    AskFor<Games>(connection, NexaOpCodes::FindGames, filters, finish,
                  "Unknown error while requesting a list of games");
}

}  // namespace Lattice::MasterServer

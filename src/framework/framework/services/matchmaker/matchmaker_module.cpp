/*
 * Gathers the games of each provider into one reply, in the order in which the providers were
 * added. Rooms and lobbies are optional, and with no provider the reply is an empty list with
 * Success.
 */
#include "framework/services/matchmaker/matchmaker_module.h"

#include "framework/lobbies/lobbies_module.h"
#include "framework/services/rooms/rooms_module.h"

namespace Lattice::MasterServer {

void MatchmakerModule::OnWake() {
    AddOptionalDependency<RoomsModule>();
    AddOptionalDependency<LobbiesModule>();
}

void MatchmakerModule::Initialize(ServerBehaviour& server) {
    AddProvider(server.GetModule<RoomsModule>());
    AddProvider(server.GetModule<LobbiesModule>());
    server.SetHandler(NexaOpCodes::FindGames, *this, &MatchmakerModule::HandleFindGames);
}

void MatchmakerModule::AddProvider(Ref<IGamesProvider> provider) {
    // Skips a module that is absent, and one already added, whose games would otherwise be listed
    // twice.
    if (provider && std::ranges::count(gameProviders, provider) == 0) gameProviders.push_back(provider);
}

void MatchmakerModule::HandleFindGames(const IncommingMessage& message) {
    const auto filters = message.Deserialize<StringDictionary>();
    std::vector<GameInfoPacket> games;
    // The peer is passed along, so a provider can fit its entries to whoever asks.
    for (const auto& provider : gameProviders)
        std::ranges::move(provider->GetPublicGames(*message.Peer, filters), std::back_inserter(games));
    message.Respond(games, ResponseStatus::Success);
}

}  // namespace Lattice::MasterServer

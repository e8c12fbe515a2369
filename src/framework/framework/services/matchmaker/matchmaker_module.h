#pragma once

#include "framework/core/server/server_behaviour.h"
#include "framework/services/matchmaker/games_provider.h"

namespace Lattice::MasterServer {

/// Answers with the games list: the public rooms, then the lobbies, then what other providers add.
class MatchmakerModule : public ServerModuleBehaviour {
public:
    void Initialize(ServerBehaviour& server) override;
    void AddProvider(Ref<IGamesProvider> provider);

private:
    void OnWake() override;
    void HandleFindGames(const IncommingMessage& message);

    std::vector<Ref<IGamesProvider>> gameProviders;
};

}  // namespace Lattice::MasterServer

#pragma once

#include "framework/core/nexa.h"
#include "framework/lobbies/nexa_lobbies_client.h"
#include "framework/services/auth/nexa_auth_client.h"
#include "framework/services/chat/nexa_chat_client.h"
#include "framework/services/matchmaker/nexa_matchmaker_client.h"
#include "framework/services/profiles/nexa_profiles_client.h"
#include "framework/services/rooms/nexa_rooms_client.h"
#include "framework/services/spawners/nexa_spawners_client.h"

namespace Lattice::MasterServer {

/// Everything that a player's client asks of the master, on one connection. The usual one is `Nexa::Client()`.
class NexaClient : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    NexaRoomsClient Rooms{Connection()};
    NexaSpawnersClient Spawners{Connection()};
    NexaMatchmakerClient Matchmaker{Connection()};
    NexaAuthClient Auth{Connection()};
    NexaChatClient Chat{Connection()};
    NexaLobbiesClient Lobbies{Connection(), Rooms};
    NexaProfilesClient Profiles{Connection()};
};

}  // namespace Lattice::MasterServer

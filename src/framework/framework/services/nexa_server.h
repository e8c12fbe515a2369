#pragma once

#include "framework/core/nexa.h"
#include "framework/lobbies/nexa_lobbies_server.h"
#include "framework/services/auth/nexa_auth_server.h"
#include "framework/services/profiles/nexa_profiles_server.h"
#include "framework/services/rooms/nexa_rooms_server.h"
#include "framework/services/spawners/nexa_spawners_server.h"
#include "framework/services/stores/nexa_db_accessor_factory.h"

namespace Lattice::MasterServer {

/// Everything that a game server or a spawner asks of the master, on one connection. The usual one is `Nexa::Server()`.
class NexaServer : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    /// The stores of a master in this process.
    NexaDbAccessorFactory DbAccessors;
    NexaRoomsServer Rooms{Connection()};
    NexaSpawnersServer Spawners{Connection()};
    NexaAuthServer Auth{Connection()};
    NexaLobbiesServer Lobbies{Connection()};
    NexaProfilesServer Profiles{Connection()};
};

}  // namespace Lattice::MasterServer

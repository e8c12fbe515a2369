/*
 * Builds the shared server-side client on the first call and keeps it.
 */
#include "framework/services/nexa_server.h"

namespace Lattice::MasterServer {

NexaServer& Nexa::Server() {
    static NexaServer server(Connection());
    return server;
}

}  // namespace Lattice::MasterServer

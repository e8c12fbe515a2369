/*
 * Builds the shared client on the first call and keeps it.
 */
#include "framework/services/nexa_client.h"

namespace Lattice::MasterServer {

NexaClient& Nexa::Client() {
    static NexaClient client(Connection());
    return client;
}

}  // namespace Lattice::MasterServer

/*
 * Registers two queries that any peer may send, without a log-in check here.
 */
#include "framework/services/game/nexa_check_version.h"

#include "framework/core/server/server_behaviour.h"
#include "framework/services/game/master_server_settings.h"

void NexaCheckVersion::Initialize(Lattice::ServerBehaviour& server) {
    server.SetHandler(CustomOpCodes::GetGameVersion, [](const Lattice::IncommingMessage& message) {
        // Read at each request, so settings that wake later still count. Without them, the error
        // text arrives in the version's place.
        const auto settings = MasterServerSettings::singleton;
        message.Respond(settings ? settings->version : "Version check error");
    });
    server.SetHandler(CustomOpCodes::CheckConnectionStatus,
                      [](const Lattice::IncommingMessage& message) { message.Respond("Success"); });
}

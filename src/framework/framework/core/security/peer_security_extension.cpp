/*
 * Looks for the server key in the environment first; a variable that is set but empty counts as
 * missing, and the setting decides.
 */
#include "framework/core/security/peer_security_extension.h"

#include <cstdlib>

#include "engine/platform/settings.h"

namespace Lattice::MasterServer {

std::string ServerKey() {
    const char* inherited = std::getenv(kServerKeyVariable);
    return inherited != nullptr && *inherited != '\0' ? inherited : Settings::Get("master.server_key").Text();
}

}  // namespace Lattice::MasterServer

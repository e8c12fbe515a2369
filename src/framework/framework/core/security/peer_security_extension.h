#pragma once

#include <optional>

#include "framework/core/security/guid.h"

namespace Lattice::MasterServer {

/// The permission level that the server key grants.
constexpr int kServerPermissionLevel = 1;

/// The environment variable through which a spawner hands the server key to its children.
constexpr auto kServerKeyVariable = "CORDON_SERVER_KEY";

/// The deployment's server key: that variable, else the setting. Empty when there is none.
std::string ServerKey();

/// What a server knows of each peer's rights and keys.
struct PeerSecurityExtension {
    int PermissionLevel = 0;
    /// The shared key text, once the peer has asked for it.
    std::optional<std::string> AesKey;
    /// That text as it was sent, under the peer's public key.
    Bytes AesKeyEncrypted;
    Guid UniqueGuid = Guid::NewGuid();
};

}  // namespace Lattice::MasterServer

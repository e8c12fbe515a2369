#pragma once

#include <filesystem>

#include "framework/core/server/server_behaviour.h"

namespace Lattice::MasterServer {

/// Opens "auth.db" and "profiles.db" when its server starts, and registers them with the hub. When it cannot, the
/// server's start fails.
class DocStoreFactory : public Component {
public:
    /// The nearest one above, when unset.
    Ref<ServerBehaviour> Server;
    /// The working folder, when empty.
    std::filesystem::path Folder;

private:
    void OnWake() override;
    void OnServerStarted();
};

}  // namespace Lattice::MasterServer

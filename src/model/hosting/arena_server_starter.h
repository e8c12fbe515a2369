#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/core/nexa.h"
#include "net/manager.h"

namespace Lattice::MasterServer {
class SpawnTaskController;
}

/// In a spawned process: claims the spawn task at the master, takes the mode and difficulty from it, and starts the
/// host on the assigned port.
class ArenaServerStarter : public Component {
public:
    bool WarnIfNoConnectionObject = true;
    Lattice::LogLevel LogLevel = Lattice::LogLevel::Info;
    /// Looked up in the scene when unset.
    Ref<net::Manager> NetworkManager;
    bool AutoStartSpawned = true;

    void StartSpawned();
    virtual Lattice::IClientSocket& GetConnection() const { return Lattice::Nexa::Connection(); }

private:
    void OnWake() override;
    void OnConnectedToMaster();
    void StartHost(std::shared_ptr<Lattice::SpawnTaskController> task);

    Lattice::LxLogger& logger = Lattice::Nexa::Create::Logger("ArenaServerStarter");
};

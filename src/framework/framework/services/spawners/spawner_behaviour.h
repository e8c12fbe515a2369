#pragma once

#include "framework/core/connection_to_master.h"
#include "framework/services/spawners/spawner_controller.h"

namespace Lattice::MasterServer {

/// Makes this process a spawner. With "-nexaStartSpawner" it registers as soon as it is connected to the master.
class SpawnerBehaviour : public Component {
public:
    /// Once only, also when the master refuses.
    virtual void StartSpawner();
    bool IsSpawnerStarted() const { return isSpawnerStarted; }

    Logging::LogLevel LogLevel = Logging::LogLevel::Info;
    Logging::LogLevel SpawnControllerLogLevel = Logging::LogLevel::Warn;
    /// "-nexaMachineIp" overrides it.
    std::string DefaultMachineIp = kLoopbackAddress;
    /// Empty for this program. "-nexaExe" overrides it.
    std::string DefaultExePath;
    /// Game servers have no window even though the spawner has one.
    bool DefaultSpawnInBatchmode = false;
    /// "-nexaMaxProcesses" overrides it.
    int MaxSpawnedProcesses = 5;
    bool SpawnWebglServers = false;
    bool DontDestroyIfStarted = true;
    /// When off, they are still ended with the spawner's process, only later.
    bool KillProcessesWhenSpawnerQuits = true;

protected:
    virtual IClientSocket& GetConnection() const { return Nexa::Connection(); }
    virtual void OnConnectedToMaster();
    virtual void HandleSpawnRequest(const SpawnRequestPacket& packet, const IncommingMessage& message);
    virtual void HandleKillRequest(std::int32_t spawnId);

private:
    void OnWake() override;
    void OnStart() override;
    void OnQuit() override;
    void OnRegistered(const std::shared_ptr<SpawnerController>& registered, const std::string& error);

    static inline Ref<SpawnerBehaviour> instance;
    LxLogger& logger = Nexa::Create::Logger("SpawnerBehaviour");
    std::shared_ptr<SpawnerController> controller;
    bool isSpawnerStarted = false;
};

}  // namespace Lattice::MasterServer

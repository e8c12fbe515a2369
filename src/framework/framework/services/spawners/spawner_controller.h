#pragma once

#include "engine/platform/process.h"
#include "framework/core/logging/lx_logger.h"
#include "framework/core/timing/lx_update_runner.h"
#include "framework/services/spawners/nexa_spawners_server.h"

namespace Lattice::MasterServer {

/// A spawner's handle of its registration. By default it starts a process for each of the master's requests, watches
/// it every frame and reports its end. No process outlives it.
class SpawnerController : public Trackable, public IUpdatable {
public:
    using SpawnRequestHandler = std::function<void(const SpawnRequestPacket&, const IncommingMessage&)>;
    using KillSpawnedProcessHandler = std::function<void(std::int32_t spawnId)>;

    struct DefaultSpawnerConfig {
        /// The address that game servers announce to players.
        std::string MachineIp;
        bool SpawnInBatchmode = false;
        /// Empty, or below 0, for those of the connection.
        std::string MasterIp;
        int MasterPort = -1;
        /// Empty for this program.
        std::string ExecutablePath;
        bool AddWebGlFlag = false;
    };

    SpawnerController(NexaSpawnersServer& spawners, std::int32_t spawnerId, IClientSocket& connection,
                      SpawnerOptions options);

    static LxLogger& Logger();

    void SetSpawnRequestHandler(SpawnRequestHandler handler) { spawnHandler = std::move(handler); }
    void SetKillRequestHandler(KillSpawnedProcessHandler handler) { killHandler = std::move(handler); }
    void HandleSpawnRequest(const SpawnRequestPacket& packet, const IncommingMessage& message);
    void HandleKillSpawnedProcessRequest(std::int32_t spawnId);

    /// The master hears of the end also when the process could not be started.
    void DefaultSpawnRequestHandler(const SpawnRequestPacket& packet, const IncommingMessage& message);
    void DefaultKillRequestHandler(std::int32_t spawnId);
    /// Returns when they are gone.
    void KillProcessesSpawnedWithDefaultHandler();

    void NotifyProcessStarted(const SpawnedProcessStartedPacket& process) {
        spawners->NotifyProcessStarted(process, &*connection);
    }
    void NotifyProcessKilled(std::int32_t spawnId) { spawners->NotifyProcessKilled(spawnId, &*connection); }
    void UpdateProcessesCount(int count) { spawners->UpdateProcessesCount(SpawnerId, count, &*connection); }

    void Update() override;

    const std::int32_t SpawnerId;
    const SpawnerOptions Options;
    DefaultSpawnerConfig Settings;

private:
    struct Child {
        std::int32_t spawnId;
        int port;
        std::unique_ptr<Process> process;
    };
    Process::Options DescribeProcess(const SpawnRequestPacket& packet, int port) const;
    void ReportEnd(std::int32_t spawnId, int port);

    Ref<NexaSpawnersServer> spawners;
    Ref<IClientSocket> connection;
    SpawnRequestHandler spawnHandler;
    KillSpawnedProcessHandler killHandler;
    std::vector<Child> children;
};

}  // namespace Lattice::MasterServer

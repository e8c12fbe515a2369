#pragma once

#include <queue>

#include "framework/core/nexa_base_client.h"
#include "framework/services/spawners/spawn_packets.h"

namespace Lattice::MasterServer {

class SpawnerController;
class SpawnTaskController;

// In both, the controller is null on failure.
using RegisterSpawnerCallback =
    std::function<void(const std::shared_ptr<SpawnerController>& controller, const std::string& error)>;
using RegisterSpawnedProcessCallback =
    std::function<void(const std::shared_ptr<SpawnTaskController>& controller, const std::string& error)>;
using CompleteSpawnedProcessCallback = SuccessCallback;

/// The calls of a spawner, and of the game servers that it started.
class NexaSpawnersServer : public NexaBaseClient {
public:
    using NexaBaseClient::NexaBaseClient;

    // A spawner's

    void RegisterSpawner(const SpawnerOptions& options, RegisterSpawnerCallback callback,
                         IClientSocket* connection = nullptr);
    void NotifyProcessStarted(const SpawnedProcessStartedPacket& process, IClientSocket* connection = nullptr);
    void NotifyProcessKilled(std::int32_t spawnId, IClientSocket* connection = nullptr);
    void UpdateProcessesCount(std::int32_t spawnerId, int count, IClientSocket* connection = nullptr);
    std::shared_ptr<SpawnerController> GetController(std::int32_t spawnerId) const {
        return controllers.GetOr(spawnerId);
    }
    std::vector<std::shared_ptr<SpawnerController>> GetLocallyCreatedSpawners() const { return controllers.Values(); }
    /// The port that was released longest ago, else the next one never taken.
    int GetAvailablePort();
    void ReleasePort(int port) { freePorts.push(port); }

    // A game server's

    /// Whether a spawner started this process.
    static bool IsSpawnedProccess();
    /// Claims the spawn task, with the id and code from the command line. A task takes one registration.
    void RegisterSpawnedProcess(std::int32_t spawnId, const std::string& spawnCode,
                                RegisterSpawnedProcessCallback callback, IClientSocket* connection = nullptr);
    void FinalizeSpawnedProcess(std::int32_t spawnId, const StringDictionary& data,
                                CompleteSpawnedProcessCallback callback, IClientSocket* connection = nullptr);

    int PortsStartFrom = 1500;
    Event<SpawnerController&> SpawnerRegistered;

private:
    std::shared_ptr<SpawnerController> ControllerFor(std::int32_t spawnerId, const IncommingMessage& message) const;
    void HandleSpawnRequest(const IncommingMessage& message) const;
    void HandleKillRequest(const IncommingMessage& message) const;

    Dictionary<std::int32_t, std::shared_ptr<SpawnerController>> controllers;
    std::queue<int> freePorts;
    int portsTaken = 0;
};

/// A game server's handle of the spawn task that it serves.
class SpawnTaskController {
public:
    SpawnTaskController(NexaSpawnersServer& spawners, std::int32_t spawnId, StringDictionary properties,
                        IClientSocket& connection)
        : SpawnId(spawnId), Properties(std::move(properties)), spawners(spawners), connection(connection) {}

    /// Tells the master that the server is ready; the requester can then fetch `data`. A failure is logged, and the
    /// callback runs in every case.
    void FinalizeTask(const StringDictionary& data = {}, std::function<void()> callback = {});

    const std::int32_t SpawnId;
    /// What the requester asked for. A client may have written any of it.
    StringDictionary Properties;

private:
    Ref<NexaSpawnersServer> spawners;
    Ref<IClientSocket> connection;
};

}  // namespace Lattice::MasterServer

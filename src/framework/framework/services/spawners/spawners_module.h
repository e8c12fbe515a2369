#pragma once

#include "framework/core/server/server_behaviour.h"
#include "framework/services/spawners/registered_spawner.h"
#include "framework/services/sweep_schedule.h"

namespace Lattice::MasterServer {

/// The master's register of spawners and of the tasks that it hands them. A spawner lasts until it disconnects, and its
/// tasks end with it. Once there are many tasks, those that have ended are forgotten.
class SpawnersModule : public ServerModuleBehaviour {
public:
    void Initialize(ServerBehaviour& server) override;

    /// Queues a task on the region's spawner with the most free slots; empty when none can take it. The spawner obeys
    /// the properties, so any that a client wrote go through `CheckClientProperties` first.
    Ref<SpawnTask> Spawn(const StringDictionary& properties, const std::string& region = {},
                         const std::string& customArgs = {});
    SpawnTask& Spawn(const StringDictionary& properties, const std::string& customArgs, RegisteredSpawner& spawner);
    /// The properties without a path to a program; nothing when they name a scene that clients may not ask for.
    std::optional<StringDictionary> CheckClientProperties(StringDictionary properties) const;

    RegisteredSpawner& CreateSpawner(IPeer& peer, SpawnerOptions options);
    void DestroySpawner(RegisteredSpawner& spawner);
    /// All of them for an empty region.
    std::vector<Ref<RegisteredSpawner>> GetSpawners(const std::string& region = {}) const;
    std::vector<Ref<RegisteredSpawner>> GetSpawnersInRegion(const std::string& region) const;

    /// Asked of a spawner that registers, besides a server's rights.
    int CreateSpawnerPermissionLevel = 0;
    Logging::LogLevel LogLevel = Logging::LogLevel::Warn;
    /// Each spawner is sent at most one task in this time.
    Seconds QueueUpdateFrequency = 0.1s;
    bool EnableClientSpawnRequests = true;
    /// Narrows down which of the program's game scenes clients may ask for.
    std::function<bool(const std::string& scene)> IsSceneOffered;

    Event<RegisteredSpawner&> SpawnerRegistered;
    Event<RegisteredSpawner&> SpawnerDestroyed;
    Event<SpawnTask&, IPeer&> SpawnedProcessRegistered;

protected:
    virtual std::vector<Ref<RegisteredSpawner>> GetFilteredSpawners(const StringDictionary& /*properties*/,
                                                                    const std::string& region) const {
        return GetSpawners(region);
    }
    virtual bool HasCreationPermissions(const IPeer& peer) const;
    virtual bool CanClientSpawn(const IPeer&, const ClientsSpawnRequestPacket&) const {
        return EnableClientSpawnRequests;
    }

private:
    void UpdateQueues();
    void OnRegisteredPeerDisconnect(IPeer& peer);
    Ref<SpawnTask> FindTask(std::int32_t spawnId) const;
    /// The task that a notice names, if the notice comes from the task's own spawner.
    Ref<SpawnTask> TaskOfSendingSpawner(const IncommingMessage& notice) const;

    // From spawners
    void HandlerRegisterSpawner(const IncommingMessage& message);
    void HandleProcessStarted(const IncommingMessage& message);
    void HandleProcessKilled(const IncommingMessage& message);
    void HandleSpawnedProcessesCount(const IncommingMessage& message);
    // From game servers
    void HandleRegisterSpawnedProcess(const IncommingMessage& message);
    void HandleCompleteSpawnProcess(const IncommingMessage& message);
    // From clients
    void HandleClientsSpawnRequest(const IncommingMessage& message);
    void HandleAbortSpawnRequest(const IncommingMessage& message);
    void HandleGetCompletionData(const IncommingMessage& message);

    LxLogger& logger = Nexa::Create::Logger("SpawnersModule");
    std::map<std::int32_t, std::unique_ptr<RegisteredSpawner>> spawners;
    std::int32_t nextSpawnerId = 0;
    std::map<std::int32_t, std::unique_ptr<SpawnTask>> spawnTasks;
    std::int32_t nextSpawnId = 0;
    SweepSchedule taskSweep;
};

}  // namespace Lattice::MasterServer

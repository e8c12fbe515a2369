#pragma once

#include <deque>
#include <set>

#include "framework/services/spawners/spawn_task.h"

namespace Lattice::MasterServer {

/// The master's record of one spawner, and the queue of tasks that wait for it.
class RegisteredSpawner : public Trackable {
public:
    /// The most tasks that have been sent and whose process has not started yet.
    static constexpr std::size_t MaxConcurrentRequests = 8;

    RegisteredSpawner(std::int32_t spawnerId, IPeer& peer, SpawnerOptions options)
        : SpawnerId(spawnerId), Peer(peer), Options(std::move(options)) {}

    /// Less the queued tasks, those sent whose process has not started, and the running processes. 0 or less for a
    /// spawner without a limit, which is therefore chosen last.
    std::int64_t CalculateFreeSlotsCount() const;
    bool CanSpawnAnotherProcess() const { return Options.MaxProcesses == 0 || CalculateFreeSlotsCount() > 0; }
    int ProcessesRunning() const { return processesRunning; }
    bool IsRunning(std::int32_t spawnId) const { return countedProcesses.contains(spawnId); }

    void AddTaskToQueue(SpawnTask& task) { queue.emplace_back(task); }
    /// False when it was not waiting there.
    bool RemoveFromQueue(const SpawnTask& task) { return std::erase(queue, &task) > 0; }
    /// Sends the next task, if the spawner can take one.
    void UpdateQueue();
    void SendKillRequest(std::int32_t spawnId, std::function<void(bool killed)> callback);

    /// A process is counted once, and only one that was counted is taken off again.
    void OnProcessStarted(std::int32_t spawnId);
    void OnProcessKilled(std::int32_t spawnId);
    void UpdateProcessesCount(int count) { processesRunning = std::max(count, 0); }

    const std::int32_t SpawnerId;
    const Ref<IPeer> Peer;
    const SpawnerOptions Options;

private:
    std::deque<Ref<SpawnTask>> queue;
    std::vector<Ref<SpawnTask>> beingSpawned;
    std::set<std::int32_t> countedProcesses;
    int processesRunning = 0;
};

}  // namespace Lattice::MasterServer

#include "framework/services/spawners/registered_spawner.h"

#include "framework/core/nexa.h"

namespace Lattice::MasterServer {

std::int64_t RegisteredSpawner::CalculateFreeSlotsCount() const {
    // A task that was sent holds its slot until its process has started and is counted among the running ones.
    const auto sent =
        std::ranges::count_if(beingSpawned, [](const auto& task) { return task && !task->IsDoneStartingProcess(); });
    return Options.MaxProcesses - std::ssize(queue) - sent - processesRunning;
}

void RegisteredSpawner::UpdateQueue() {
    if (!IsConnected(Peer) || queue.empty()) return;
    std::erase_if(beingSpawned, [](const auto& task) { return !task || task->IsDoneStartingProcess(); });
    if (beingSpawned.size() >= MaxConcurrentRequests) return;

    auto& task = *beingSpawned.emplace_back(queue.front());
    queue.pop_front();
    const SpawnRequestPacket request{.SpawnerId = SpawnerId,
                                     .SpawnId = task.SpawnId,
                                     .SpawnCode = task.UniqueCode,
                                     .CustomArgs = task.CustomArgs,
                                     .Properties = task.Properties};
    Peer->SendMessage(NexaOpCodes::SpawnRequest, request,
                      WhileAlive(task, [&task](ResponseStatus status, const IncommingMessage& reply) {
                          if (status == ResponseStatus::Success) return;
                          task.Abort();
                          Logs::Error(fmt::format("Spawn request was not handled. Status: {} | {}", ToString(status),
                                                  reply.AsString(kUnknownErrorTitled)));
                      }));
}

void RegisteredSpawner::SendKillRequest(std::int32_t spawnId, std::function<void(bool killed)> callback) {
    Peer->SendMessage(NexaOpCodes::KillSpawnedProcess,
                      KillSpawnedProcessPacket{.SpawnerId = SpawnerId, .SpawnId = spawnId},
                      [callback = std::move(callback)](ResponseStatus status, const IncommingMessage&) {
                          callback(status == ResponseStatus::Success);
                      });
}

void RegisteredSpawner::OnProcessStarted(std::int32_t spawnId) {
    if (countedProcesses.insert(spawnId).second && processesRunning < std::numeric_limits<int>::max())
        ++processesRunning;
}

void RegisteredSpawner::OnProcessKilled(std::int32_t spawnId) {
    if (countedProcesses.erase(spawnId) > 0) UpdateProcessesCount(processesRunning - 1);
}

}  // namespace Lattice::MasterServer

#include "framework/services/spawners/spawners_module.h"

#include "engine/scene/scene.h"
#include "framework/services/nexa_prop_codes.h"

namespace Lattice::MasterServer {

using SpawnerList = std::vector<Ref<RegisteredSpawner>>;

void SpawnersModule::Initialize(ServerBehaviour& server) {
    logger.LogLevel = LogLevel;
    server.SetHandler(NexaOpCodes::RegisterSpawner, *this, &SpawnersModule::HandlerRegisterSpawner);
    server.SetHandler(NexaOpCodes::ClientsSpawnRequest, *this, &SpawnersModule::HandleClientsSpawnRequest);
    server.SetHandler(NexaOpCodes::RegisterSpawnedProcess, *this, &SpawnersModule::HandleRegisterSpawnedProcess);
    server.SetHandler(NexaOpCodes::CompleteSpawnProcess, *this, &SpawnersModule::HandleCompleteSpawnProcess);
    server.SetHandler(NexaOpCodes::ProcessStarted, *this, &SpawnersModule::HandleProcessStarted);
    server.SetHandler(NexaOpCodes::ProcessKilled, *this, &SpawnersModule::HandleProcessKilled);
    server.SetHandler(NexaOpCodes::AbortSpawnRequest, *this, &SpawnersModule::HandleAbortSpawnRequest);
    server.SetHandler(NexaOpCodes::GetSpawnFinalizationData, *this, &SpawnersModule::HandleGetCompletionData);
    server.SetHandler(NexaOpCodes::UpdateSpawnerProcessesCount, *this, &SpawnersModule::HandleSpawnedProcessesCount);
    After<&SpawnersModule::UpdateQueues>(QueueUpdateFrequency);
}

Ref<SpawnTask> SpawnersModule::Spawn(const StringDictionary& properties, const std::string& region,
                                     const std::string& customArgs) {
    auto candidates = GetFilteredSpawners(properties, region);
    if (candidates.empty())
        logger.Warn("No spawner was returned after filtering. " + (region.empty() ? "" : "Region: " + region));
    std::erase_if(candidates, [](const auto& spawner) { return !spawner->CanSpawnAnotherProcess(); });
    if (candidates.empty()) return {};
    const auto roomiest = std::ranges::max_element(
        candidates, {}, [](const auto& spawner) { return spawner->CalculateFreeSlotsCount(); });
    return Spawn(properties, customArgs, **roomiest);
}

SpawnTask& SpawnersModule::Spawn(const StringDictionary& properties, const std::string& customArgs,
                                 RegisteredSpawner& spawner) {
    const auto spawnId = nextSpawnId++;
    auto& task = *(spawnTasks[spawnId] = std::make_unique<SpawnTask>(spawnId, spawner, properties, customArgs));
    spawner.AddTaskToQueue(task);
    logger.Debug("Spawner was found, and spawn task created: " + task.ToString());
    return task;
}

std::optional<StringDictionary> SpawnersModule::CheckClientProperties(StringDictionary properties) const {
    properties.Remove(NexaDictKeys::ExecutablePath);
    const auto* scene = properties.Find(NexaDictKeys::SceneName);
    if (scene && !(Scene::IsGameScene(*scene) && (!IsSceneOffered || IsSceneOffered(*scene)))) return std::nullopt;
    return properties;
}

RegisteredSpawner& SpawnersModule::CreateSpawner(IPeer& peer, SpawnerOptions options) {
    if (!peer.GetProperty<SpawnerList>(NexaPropCodes::RegisteredSpawners)) {
        peer.SetProperty(NexaPropCodes::RegisteredSpawners, SpawnerList());
        peer.Disconnected.Add(*this, &SpawnersModule::OnRegisteredPeerDisconnect);
    }
    const auto spawnerId = nextSpawnerId++;
    auto& spawner = *(spawners[spawnerId] = std::make_unique<RegisteredSpawner>(spawnerId, peer, std::move(options)));
    peer.GetProperty<SpawnerList>(NexaPropCodes::RegisteredSpawners)->emplace_back(spawner);
    SpawnerRegistered.Raise(spawner);
    return spawner;
}

void SpawnersModule::DestroySpawner(RegisteredSpawner& spawner) {
    const auto owned = spawners.extract(spawner.SpawnerId);
    if (!owned) return;
    // Nobody is left to report their end, and their requesters could never ask again.
    for (const auto& [spawnId, task] : spawnTasks) {
        if (task->Spawner == &spawner && task->Status() >= SpawnStatus::Aborting) task->SetStatus(SpawnStatus::Aborted);
    }
    SpawnerDestroyed.Raise(spawner);
}

void SpawnersModule::OnRegisteredPeerDisconnect(IPeer& peer) {
    for (const auto& spawner : peer.GetProperty(NexaPropCodes::RegisteredSpawners, SpawnerList())) {
        if (spawner) DestroySpawner(*spawner);
    }
}

SpawnerList SpawnersModule::GetSpawners(const std::string& region) const {
    if (!region.empty()) return GetSpawnersInRegion(region);
    SpawnerList all;
    for (const auto& [spawnerId, spawner] : spawners) all.emplace_back(*spawner);
    return all;
}

SpawnerList SpawnersModule::GetSpawnersInRegion(const std::string& region) const {
    auto found = GetSpawners();
    std::erase_if(found, [&region](const auto& spawner) { return spawner->Options.Region != region; });
    return found;
}

bool SpawnersModule::HasCreationPermissions(const IPeer& peer) const {
    return Server->HasServerRights(peer, CreateSpawnerPermissionLevel);
}

void SpawnersModule::UpdateQueues() {
    After<&SpawnersModule::UpdateQueues>(QueueUpdateFrequency);
    taskSweep.EraseWhenDue(spawnTasks, [](const auto& entry) { return entry.second->IsOver(); });
    for (const auto& spawner : GetSpawners()) {
        try {
            spawner->UpdateQueue();
        } catch (const std::exception& error) {
            logger.Error(error.what());
        }
    }
}

Ref<SpawnTask> SpawnersModule::FindTask(std::int32_t spawnId) const {
    const auto found = spawnTasks.find(spawnId);
    return found == spawnTasks.end() ? nullptr : found->second.get();
}

}  // namespace Lattice::MasterServer

#include "framework/core/security/crypto.h"
#include "framework/core/shown_texts.h"
#include "framework/services/nexa_prop_codes.h"
#include "framework/services/spawners/spawners_module.h"

namespace Lattice::MasterServer {

using enum ResponseStatus;

namespace {

constexpr std::size_t kMaxRequestBytes = 4096;
constexpr auto kInvalidTask = "Invalid spawn task";
constexpr auto kUnauthorized = "Unauthorized";

Ref<SpawnTask> LatestTaskOf(IPeer& client) {
    return client.GetProperty(NexaPropCodes::ClientSpawnRequest, Ref<SpawnTask>());
}

}  // namespace

void SpawnersModule::HandlerRegisterSpawner(const IncommingMessage& message) {
    if (!HasCreationPermissions(*message.Peer)) return message.Respond("Insufficient permissions", Unauthorized);
    message.Respond(CreateSpawner(*message.Peer, message.Deserialize<SpawnerOptions>()).SpawnerId, Success);
}

Ref<SpawnTask> SpawnersModule::TaskOfSendingSpawner(const IncommingMessage& notice) const {
    const auto task = FindTask(notice.AsInt());
    return task && task->Spawner && task->Spawner->Peer == notice.Peer.get() ? task : nullptr;
}

void SpawnersModule::HandleProcessStarted(const IncommingMessage& message) {
    const auto task = TaskOfSendingSpawner(message);
    if (!task) return;
    task->Spawner->OnProcessStarted(task->SpawnId);
    task->OnProcessStarted();
}

void SpawnersModule::HandleProcessKilled(const IncommingMessage& message) {
    const auto task = TaskOfSendingSpawner(message);
    if (!task) return;
    task->Spawner->OnProcessKilled(task->SpawnId);
    task->OnProcessKilled();
}

void SpawnersModule::HandleSpawnedProcessesCount(const IncommingMessage& message) {
    const auto [spawnerId, count] = message.Deserialize<IntPairPacket>();
    const auto found = spawners.find(spawnerId);
    if (found != spawners.end() && found->second->Peer == message.Peer.get())
        found->second->UpdateProcessesCount(count);
}

void SpawnersModule::HandleRegisterSpawnedProcess(const IncommingMessage& message) {
    // The code alone is short enough to guess, and the reply holds the room's password.
    if (!Server->HasServerRights(*message.Peer)) return message.Respond(kUnauthorized, Unauthorized);
    const auto request = message.Deserialize<RegisterSpawnedProcessPacket>();
    const auto task = FindTask(request.SpawnId);
    if (!task) {
        logger.Error("Process tried to register to an unknown task");
        return message.Respond(kInvalidTask, Failed);
    }
    if (!Crypto::SecretsEqual(request.SpawnCode, task->UniqueCode)) {
        logger.Error("Spawned process tried to register, but failed due to mismaching unique code");
        return message.Respond(kUnauthorized, Unauthorized);
    }
    if (task->IsRegistered() || task->IsAborted()) return message.Respond(kInvalidTask, Failed);
    task->OnRegistered(*message.Peer);
    SpawnedProcessRegistered.Raise(*task, *message.Peer);
    message.Respond(task->Properties, Success);
}

void SpawnersModule::HandleCompleteSpawnProcess(const IncommingMessage& message) {
    const auto packet = message.Deserialize<SpawnFinalizationPacket>();
    const auto task = FindTask(packet.SpawnId);
    if (!task) {
        logger.Error("Process tried to complete to an unknown task");
        return message.Respond(kInvalidTask, Failed);
    }
    if (task->RegisteredPeer != message.Peer.get()) {
        logger.Error(
            "Spawned process tried to complete spawn task, but it's not the same peer who registered to the task");
        return message.Respond(kUnauthorized, Unauthorized);
    }
    task->OnFinalized(packet);
    message.Respond(Success);
}

void SpawnersModule::HandleClientsSpawnRequest(const IncommingMessage& message) {
    auto& client = *message.Peer;
    const auto request = message.Deserialize<ClientsSpawnRequestPacket>();
    if (!CanClientSpawn(client, request)) return message.Respond(kUnauthorized, Unauthorized);
    if (const auto previous = LatestTaskOf(client); previous && previous->Status() >= SpawnStatus::StartingProcess) {
        return message.Respond("You already have an active request", Failed);
    }
    // The properties come back in everyone's games list, the room's name among them, and the region goes into the log.
    if (message.AsBytes().size() > kMaxRequestBytes || !ShownTexts::IsShowable(request.Region) ||
        ShownTexts::FirstUnshowable(request.Options))
        return message.Respond("Invalid request", Invalid);
    const auto properties = CheckClientProperties(request.Options);
    if (!properties) return message.Respond("Invalid scene name", Invalid);
    const auto task = Spawn(*properties, request.Region);
    if (!task) return message.Respond("All the servers are busy. Try again later", Failed);

    task->Requester = client;
    task->SetStatus(SpawnStatus::StartingProcess);
    client.SetProperty(NexaPropCodes::ClientSpawnRequest, task);
    task->StatusChanged.Add(client, [&client, spawnId = task->SpawnId](SpawnStatus status) {
        client.SendMessage(NexaOpCodes::SpawnRequestStatusChange, SpawnStatusUpdatePacket{spawnId, status});
    });
    message.Respond(task->SpawnId, Success);
}

void SpawnersModule::HandleAbortSpawnRequest(const IncommingMessage& message) {
    const auto task = LatestTaskOf(*message.Peer);
    if (!task) return message.Respond("There's nothing to abort", Failed);
    if (task->Status() == SpawnStatus::Finalized) return message.Respond("You can't abort a completed request", Failed);
    if (task->Status() <= SpawnStatus::None) return message.Respond("Already aborting", Success);
    task->Abort();
    message.Respond(Success);
}

void SpawnersModule::HandleGetCompletionData(const IncommingMessage& message) {
    const auto task = FindTask(message.AsInt());
    if (!task) return message.Respond("Invalid request", Failed);
    if (task->Requester != message.Peer.get()) return message.Respond("You're not the requester", Unauthorized);
    if (!task->FinalizationPacket) return message.Respond("Task has no completion data", Failed);
    message.Respond(task->FinalizationPacket->FinalizationData, Success);
}

}  // namespace Lattice::MasterServer

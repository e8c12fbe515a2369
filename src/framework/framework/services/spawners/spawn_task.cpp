#include "framework/services/spawners/spawn_task.h"

#include "framework/core/nexa.h"
#include "framework/services/spawners/registered_spawner.h"

namespace Lattice::MasterServer {

constexpr int kCodeLength = 6;

SpawnTask::SpawnTask(std::int32_t spawnId, RegisteredSpawner& spawner, StringDictionary properties,
                     std::string customArgs)
    : SpawnId(spawnId),
      Spawner(spawner),
      Properties(std::move(properties)),
      CustomArgs(std::move(customArgs)),
      UniqueCode(Nexa::Helper::CreateRandomString(kCodeLength)) {}

bool SpawnTask::IsOver() const { return status < SpawnStatus::Aborting && !(Spawner && Spawner->IsRunning(SpawnId)); }

void SpawnTask::SetStatus(SpawnStatus newStatus) {
    if (std::exchange(status, newStatus) == newStatus) return;
    StatusChanged.Raise(newStatus);
    if (newStatus == SpawnStatus::Finalized || IsAborted()) std::exchange(done, {}).Raise(*this);
    if (IsAborted()) Properties = {};
}

void SpawnTask::AdvanceTo(SpawnStatus later) {
    if (!IsAborted() && status < later) SetStatus(later);
}

SpawnTask& SpawnTask::WhenDone(std::function<void(SpawnTask&)> callback) {
    done.Add(std::move(callback));
    return *this;
}

void SpawnTask::Abort() {
    if (status == SpawnStatus::Finalized) return;
    SetStatus(SpawnStatus::Aborting);
    KillSpawnedProcess();
}

void SpawnTask::KillSpawnedProcess() {
    if (!Spawner || Spawner->RemoveFromQueue(*this)) return SetStatus(SpawnStatus::Aborted);
    Spawner->SendKillRequest(SpawnId, WhileAlive(*this, [this](bool killed) {
                                 SetStatus(SpawnStatus::Aborted);
                                 if (!killed) Logs::Warn("Spawned Process might not have been killed");
                             }));
}

void SpawnTask::OnRegistered(IPeer& peer) {
    RegisteredPeer = peer;
    isRegistered = true;
    AdvanceTo(SpawnStatus::ProcessRegistered);
}

void SpawnTask::OnFinalized(SpawnFinalizationPacket packet) {
    FinalizationPacket = std::move(packet);
    AdvanceTo(SpawnStatus::Finalized);
}

}  // namespace Lattice::MasterServer

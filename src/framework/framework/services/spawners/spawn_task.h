#pragma once

#include "framework/core/transport/peer.h"
#include "framework/services/spawners/spawn_packets.h"

namespace Lattice::MasterServer {

class RegisteredSpawner;

/// The master's record of one requested game server. Notices move its status only forwards.
class SpawnTask : public Trackable {
public:
    SpawnTask(std::int32_t spawnId, RegisteredSpawner& spawner, StringDictionary properties, std::string customArgs);

    SpawnStatus Status() const { return status; }
    void SetStatus(SpawnStatus newStatus);
    bool IsAborted() const { return status < SpawnStatus::None; }
    bool IsProcessStarted() const { return status > SpawnStatus::StartingProcess; }
    bool IsDoneStartingProcess() const { return IsAborted() || IsProcessStarted(); }
    /// It has ended, and its spawner has nothing more to report of it.
    bool IsOver() const;
    std::string ToString() const { return "[SpawnTask: id - " + std::to_string(SpawnId) + "]"; }

    /// Calls back once, when the task is finalized or ends.
    SpawnTask& WhenDone(std::function<void(SpawnTask&)> callback);
    /// Does nothing once it is finalized.
    void Abort();
    /// The status becomes `Aborted` when the spawner has answered, or at once for a task that it was never sent.
    void KillSpawnedProcess();

    void OnProcessStarted() { AdvanceTo(SpawnStatus::WaitingForProcess); }
    void OnProcessKilled() { SetStatus(SpawnStatus::Killed); }
    void OnRegistered(IPeer& peer);
    void OnFinalized(SpawnFinalizationPacket packet);
    bool IsRegistered() const { return isRegistered; }

    const std::int32_t SpawnId;
    const Ref<RegisteredSpawner> Spawner;
    /// Emptied when the task ends: ended tasks are kept, and a client chose how much this holds.
    StringDictionary Properties;
    const std::string CustomArgs;
    /// What the started process shows to register.
    const std::string UniqueCode;
    std::optional<SpawnFinalizationPacket> FinalizationPacket;
    /// The game server's peer.
    Ref<IPeer> RegisteredPeer;
    /// The client that asked, if one did.
    Ref<IPeer> Requester;
    Event<SpawnStatus> StatusChanged;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    bool HasRunningProcess() const { return status > SpawnStatus::InQueue; }

private:
    void AdvanceTo(SpawnStatus later);

    SpawnStatus status = SpawnStatus::None;
    bool isRegistered = false;
    Event<SpawnTask&> done;
};

}  // namespace Lattice::MasterServer

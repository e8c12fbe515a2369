#pragma once

#include "framework/core/nexa_base_client.h"
#include "framework/services/spawners/spawn_packets.h"

namespace Lattice::MasterServer {

class SpawnRequestController;

/// The controller is null on failure.
using ClientSpawnRequestCallback =
    std::function<void(const std::shared_ptr<SpawnRequestController>& controller, const std::string& error)>;

/// A player's calls for a game server of their own.
class NexaSpawnersClient : public NexaBaseClient {
public:
    using AbortSpawnHandler = SuccessCallback;
    using FinalizationDataHandler = ResultCallback<StringDictionary>;

    using NexaBaseClient::NexaBaseClient;

    /// An empty region takes any spawner.
    void RequestSpawn(const StringDictionary& options, const std::string& region, ClientSpawnRequestCallback callback,
                      IClientSocket* connection = nullptr);
    /// Without a callback, a failure is logged.
    void AbortSpawn(std::int32_t spawnId, AbortSpawnHandler callback = {}, IClientSocket* connection = nullptr);
    /// What the game server reported when it was ready, such as its room's id.
    void GetFinalizationData(std::int32_t spawnId, FinalizationDataHandler callback,
                             IClientSocket* connection = nullptr);

    std::shared_ptr<SpawnRequestController> GetRequestController(std::int32_t spawnId) const {
        return controllers.GetOr(spawnId);
    }

private:
    void HandleStatusUpdate(const IncommingMessage& message) const;

    Dictionary<std::int32_t, std::shared_ptr<SpawnRequestController>> controllers;
};

/// Follows one requested game server.
class SpawnRequestController {
public:
    SpawnRequestController(NexaSpawnersClient& spawners, std::int32_t spawnId, IClientSocket& connection,
                           StringDictionary options)
        : SpawnId(spawnId), SpawnOptions(std::move(options)), spawners(spawners), connection(connection) {}

    void Abort(NexaSpawnersClient::AbortSpawnHandler callback = {}) {
        spawners->AbortSpawn(SpawnId, std::move(callback), connection.Get());
    }
    void GetFinalizationData(NexaSpawnersClient::FinalizationDataHandler callback) {
        spawners->GetFinalizationData(SpawnId, std::move(callback), connection.Get());
    }

    const std::int32_t SpawnId;
    const StringDictionary SpawnOptions;
    SpawnStatus Status = SpawnStatus::None;
    Event<SpawnStatus> StatusChanged;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void GetCompletionData(NexaSpawnersClient::FinalizationDataHandler callback) {
        GetFinalizationData(std::move(callback));
    }

private:
    Ref<NexaSpawnersClient> spawners;
    Ref<IClientSocket> connection;
};

}  // namespace Lattice::MasterServer

#include "framework/services/spawners/nexa_spawners_client.h"

#include "framework/core/logging/logs.h"

namespace Lattice::MasterServer {

void NexaSpawnersClient::RequestSpawn(const StringDictionary& options, const std::string& region,
                                      ClientSpawnRequestCallback callback, IClientSocket* connection) {
    auto& socket = Use(connection);
    const auto finish = [this, &socket, options, callback = std::move(callback)](const std::optional<int>& spawnId,
                                                                                 const std::string& error) {
        if (!spawnId) return callback(nullptr, error);
        const auto controller = controllers[*spawnId] =
            std::make_shared<SpawnRequestController>(*this, *spawnId, socket, options);
        socket.SetHandler(NexaOpCodes::SpawnRequestStatusChange,
                          WhileAlive(*this, std::bind_front(&NexaSpawnersClient::HandleStatusUpdate, this)));
        callback(controller, {});
    };
    AskFor<int>(&socket, NexaOpCodes::ClientsSpawnRequest, ClientsSpawnRequestPacket{region, options},
                WhileAlive(*this, WhileAlive(socket, finish)), kUnknownError);
}

void NexaSpawnersClient::AbortSpawn(std::int32_t spawnId, AbortSpawnHandler callback, IClientSocket* connection) {
    if (!callback) callback = [](bool aborted, const std::string& error) { Logs::Error(!aborted, error); };
    Ask(connection, NexaOpCodes::AbortSpawnRequest, spawnId, std::move(callback), kUnknownError);
}

void NexaSpawnersClient::GetFinalizationData(std::int32_t spawnId, FinalizationDataHandler callback,
                                             IClientSocket* connection) {
    AskFor(connection, NexaOpCodes::GetSpawnFinalizationData, spawnId, std::move(callback), kUnknownError);
}

void NexaSpawnersClient::HandleStatusUpdate(const IncommingMessage& message) const {
    const auto update = message.Deserialize<SpawnStatusUpdatePacket>();
    const auto controller = GetRequestController(update.SpawnId);
    if (!controller) return;
    controller->Status = update.Status;
    controller->StatusChanged.Raise(update.Status);
}

}  // namespace Lattice::MasterServer

#include "framework/services/spawners/nexa_spawners_server.h"

#include "framework/core/nexa.h"
#include "framework/services/spawners/spawner_controller.h"

namespace Lattice::MasterServer {

void NexaSpawnersServer::RegisterSpawner(const SpawnerOptions& options, RegisterSpawnerCallback callback,
                                         IClientSocket* connection) {
    auto& socket = Use(connection);
    const auto finish = [this, &socket, options, callback = std::move(callback)](const std::optional<int>& spawnerId,
                                                                                 const std::string& error) {
        if (!spawnerId) return callback(nullptr, error);
        const auto controller = controllers[*spawnerId] =
            std::make_shared<SpawnerController>(*this, *spawnerId, socket, options);
        socket.SetHandler(NexaOpCodes::SpawnRequest,
                          WhileAlive(*this, std::bind_front(&NexaSpawnersServer::HandleSpawnRequest, this)));
        socket.SetHandler(NexaOpCodes::KillSpawnedProcess,
                          WhileAlive(*this, std::bind_front(&NexaSpawnersServer::HandleKillRequest, this)));
        callback(controller, {});
        SpawnerRegistered.Raise(*controller);
    };
    NexaSecurity::PresentServerKey(socket);
    AskFor<int>(&socket, NexaOpCodes::RegisterSpawner, options, WhileAlive(*this, WhileAlive(socket, finish)),
                kUnknownErrorTitled);
}

void NexaSpawnersServer::NotifyProcessStarted(const SpawnedProcessStartedPacket& process, IClientSocket* connection) {
    if (Use(connection).IsConnected()) Use(connection).SendMessage(NexaOpCodes::ProcessStarted, process);
}

void NexaSpawnersServer::NotifyProcessKilled(std::int32_t spawnId, IClientSocket* connection) {
    if (Use(connection).IsConnected()) Use(connection).SendMessage(NexaOpCodes::ProcessKilled, spawnId);
}

void NexaSpawnersServer::UpdateProcessesCount(std::int32_t spawnerId, int count, IClientSocket* connection) {
    Use(connection).SendMessage(NexaOpCodes::UpdateSpawnerProcessesCount, IntPairPacket{spawnerId, count});
}

int NexaSpawnersServer::GetAvailablePort() {
    if (freePorts.empty()) return PortsStartFrom + portsTaken++;
    const int port = freePorts.front();
    freePorts.pop();
    return port;
}

bool NexaSpawnersServer::IsSpawnedProccess() { return Nexa::Args().IsProvided(NexaArgs::Names::SpawnCode); }

void NexaSpawnersServer::RegisterSpawnedProcess(std::int32_t spawnId, const std::string& spawnCode,
                                                RegisterSpawnedProcessCallback callback, IClientSocket* connection) {
    auto& socket = Use(connection);
    const auto finish = [this, &socket, spawnId, callback = std::move(callback)](
                            const std::optional<StringDictionary>& properties, const std::string& error) {
        callback(properties ? std::make_shared<SpawnTaskController>(*this, spawnId, *properties, socket) : nullptr,
                 error);
    };
    NexaSecurity::PresentServerKey(socket);
    AskFor<StringDictionary>(&socket, NexaOpCodes::RegisterSpawnedProcess,
                             RegisterSpawnedProcessPacket{spawnId, spawnCode},
                             WhileAlive(*this, WhileAlive(socket, finish)), kUnknownErrorTitled);
}

void NexaSpawnersServer::FinalizeSpawnedProcess(std::int32_t spawnId, const StringDictionary& data,
                                                CompleteSpawnedProcessCallback callback, IClientSocket* connection) {
    Ask(connection, NexaOpCodes::CompleteSpawnProcess, SpawnFinalizationPacket{spawnId, data}, std::move(callback),
        kUnknownErrorTitled);
}

std::shared_ptr<SpawnerController> NexaSpawnersServer::ControllerFor(std::int32_t spawnerId,
                                                                     const IncommingMessage& message) const {
    auto controller = GetController(spawnerId);
    if (!controller && message.IsExpectingResponse())
        message.Respond("Couldn't find a spawn controller", ResponseStatus::NotHandled);
    return controller;
}

void NexaSpawnersServer::HandleSpawnRequest(const IncommingMessage& message) const {
    const auto request = message.Deserialize<SpawnRequestPacket>();
    if (const auto controller = ControllerFor(request.SpawnerId, message))
        controller->HandleSpawnRequest(request, message);
}

void NexaSpawnersServer::HandleKillRequest(const IncommingMessage& message) const {
    const auto request = message.Deserialize<KillSpawnedProcessPacket>();
    const auto controller = ControllerFor(request.SpawnerId, message);
    if (!controller) return;
    controller->HandleKillSpawnedProcessRequest(request.SpawnId);
    message.Respond(ResponseStatus::Success);
}

void SpawnTaskController::FinalizeTask(const StringDictionary& data, std::function<void()> callback) {
    const auto finish = [callback = std::move(callback)](bool completed, const std::string& error) {
        if (!completed) Logs::Error("Error while completing the spawn task: " + error);
        if (callback) callback();
    };
    spawners->FinalizeSpawnedProcess(SpawnId, data, finish, connection.Get());
}

}  // namespace Lattice::MasterServer

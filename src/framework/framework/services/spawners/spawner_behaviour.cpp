#include "framework/services/spawners/spawner_behaviour.h"

#include "framework/services/nexa_server.h"

namespace Lattice::MasterServer {

void SpawnerBehaviour::OnWake() {
    if (instance) return Object().Destroy();
    instance = this;
}

void SpawnerBehaviour::OnStart() {
    if (instance != this) return;
    logger.LogLevel = LogLevel;
    SpawnerController::Logger().LogLevel = SpawnControllerLogLevel;
    GetConnection().AddConnectionListener(*this, [this] { OnConnectedToMaster(); });
}

void SpawnerBehaviour::OnQuit() {
    if (KillProcessesWhenSpawnerQuits && controller) controller->KillProcessesSpawnedWithDefaultHandler();
}

void SpawnerBehaviour::OnConnectedToMaster() {
    if (Nexa::Args().IsProvided(NexaArgs::Names::StartSpawner)) StartSpawner();
}

void SpawnerBehaviour::StartSpawner() {
    if (std::exchange(isSpawnerStarted, true)) return;
    if (DontDestroyIfStarted) {
        Object().SetParent({});
        Object().KeepAcrossScenes();
    }
    const SpawnerOptions options{.MaxProcesses =
                                     Nexa::Args().ExtractValueInt(NexaArgs::Names::MaxProcesses, MaxSpawnedProcesses)};
    logger.Info("Registering as a spawner with options: \n" + options.ToString());
    Nexa::Server().Spawners.RegisterSpawner(
        options, WhileAlive(*this, std::bind_front(&SpawnerBehaviour::OnRegistered, this)), &GetConnection());
}

void SpawnerBehaviour::OnRegistered(const std::shared_ptr<SpawnerController>& registered, const std::string& error) {
    if (!registered) return logger.Error("Failed to create spawner: " + error);
    controller = registered;

    const auto& args = Nexa::Args();
    auto& settings = controller->Settings;
    settings.AddWebGlFlag = args.WebGl || SpawnWebglServers;
    if (DefaultSpawnInBatchmode && !args.DontSpawnInBatchmode) settings.SpawnInBatchmode = true;
    settings.ExecutablePath = args.ExecutablePath.value_or(DefaultExePath);
    settings.MachineIp = args.MachineIp.value_or(DefaultMachineIp);
    controller->SetSpawnRequestHandler([self = Ref<SpawnerBehaviour>(this)](const auto& packet, const auto& message) {
        self->HandleSpawnRequest(packet, message);
    });
    controller->SetKillRequestHandler(
        [self = Ref<SpawnerBehaviour>(this)](std::int32_t spawnId) { self->HandleKillRequest(spawnId); });
    logger.Info(fmt::format("Spawner successfully created. Id: {}", controller->SpawnerId));
}

void SpawnerBehaviour::HandleSpawnRequest(const SpawnRequestPacket& packet, const IncommingMessage& message) {
    controller->DefaultSpawnRequestHandler(packet, message);
}

void SpawnerBehaviour::HandleKillRequest(std::int32_t spawnId) { controller->DefaultKillRequestHandler(spawnId); }

}  // namespace Lattice::MasterServer

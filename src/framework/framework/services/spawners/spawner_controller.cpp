#include "framework/services/spawners/spawner_controller.h"

#include <sstream>

#include "framework/core/nexa.h"
#include "framework/core/security/peer_security_extension.h"

namespace Lattice::MasterServer {
namespace {

using Names = NexaArgs::Names;

/// The arguments as one line, as the master is told them, with `spawnCode` in the code's place.
std::string AsLine(const std::vector<std::string>& arguments, std::string_view spawnCode) {
    std::string line = " ";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool isCode = i > 0 && arguments[i - 1] == Names::SpawnCode;
        line += isCode ? fmt::format("\"{}\" ", spawnCode) : arguments[i] + " ";
    }
    return line;
}

}  // namespace

SpawnerController::SpawnerController(NexaSpawnersServer& spawners, std::int32_t spawnerId, IClientSocket& connection,
                                     SpawnerOptions options)
    : SpawnerId(spawnerId),
      Options(std::move(options)),
      Settings{.MachineIp = Options.MachineIp,
               .SpawnInBatchmode = Nexa::Args().IsProvided("-batchmode"),
               .MasterIp = connection.ConnectionIp(),
               .MasterPort = connection.ConnectionPort()},
      spawners(spawners),
      connection(connection) {}

LxLogger& SpawnerController::Logger() {
    static auto& logger = Nexa::Create::Logger("SpawnerController", LogLevel::Warn);
    return logger;
}

void SpawnerController::HandleSpawnRequest(const SpawnRequestPacket& packet, const IncommingMessage& message) {
    spawnHandler ? spawnHandler(packet, message) : DefaultSpawnRequestHandler(packet, message);
}

void SpawnerController::HandleKillSpawnedProcessRequest(std::int32_t spawnId) {
    killHandler ? killHandler(spawnId) : DefaultKillRequestHandler(spawnId);
}

Process::Options SpawnerController::DescribeProcess(const SpawnRequestPacket& packet, int port) const {
    Process::Options process;
    // The master has dropped the path key from whatever a client wrote.
    process.program = packet.OverrideExePath.empty()
                          ? packet.Properties.GetOr(NexaDictKeys::ExecutablePath, Settings.ExecutablePath)
                          : packet.OverrideExePath;
    if (process.program.empty()) process.program = Files::Executable();
    // Not an argument: any user of the machine can read those.
    if (const auto key = ServerKey(); !key.empty()) process.environment[kServerKeyVariable] = key;

    const auto add = [&process](std::initializer_list<std::string> words) {
        process.arguments.insert(process.arguments.end(), words);
    };
    const auto& own = Nexa::Args();
    if (Settings.SpawnInBatchmode && !own.DontSpawnInBatchmode) add({"-batchmode", "-nographics"});
    if (Settings.AddWebGlFlag) add({Names::WebGl});
    if (const auto* scene = packet.Properties.Find(NexaDictKeys::SceneName)) add({Names::LoadScene, *scene});
    add({Names::MasterIp, Settings.MasterIp.empty() ? connection->ConnectionIp() : Settings.MasterIp});
    add({Names::MasterPort,
         std::to_string(Settings.MasterPort < 0 ? connection->ConnectionPort() : Settings.MasterPort)});
    add({Names::SpawnId, std::to_string(packet.SpawnId)});
    add({Names::AssignedPort, std::to_string(port)});
    add({Names::MachineIp, Settings.MachineIp});
    if (own.DestroyUi) add({Names::DestroyUi});
    if (own.AntiCheat) add({Names::AntiCheat});
    add({Names::SpawnCode, packet.SpawnCode});
    std::istringstream custom(packet.CustomArgs);
    for (std::string word; custom >> word;) add({word});
    return process;
}

void SpawnerController::DefaultSpawnRequestHandler(const SpawnRequestPacket& packet, const IncommingMessage& message) {
    Logger().Debug("Default spawn handler started handling a request to spawn process");
    // The master counts, but a spawner keeps its own limit, and with it its ports in their range.
    if (Options.MaxProcesses > 0 && std::ssize(children) >= Options.MaxProcesses)
        return message.Respond("The spawner runs as many processes as it may", ResponseStatus::Failed);
    const int port = spawners->GetAvailablePort();
    const auto description = DescribeProcess(packet, port);
    Logger().Debug("Starting process with args: " + AsLine(description.arguments, "***"));
    try {
        children.push_back({packet.SpawnId, port, std::make_unique<Process>(description)});
    } catch (const std::system_error& error) {
        message.Respond(ResponseStatus::Failed);
        Logger().Error(fmt::format(
            "An exception was thrown while starting a process. Make sure that you have set a correct build path. "
            "We've tried to start a process at: '{}'. You can change it at 'SpawnerBehaviour' component",
            description.program.string()));
        Logger().Error(error.what());
        return ReportEnd(packet.SpawnId, port);
    }
    LxUpdateRunner::Instance().Add({this, *this});

    const int processId = children.back().process->Id();
    Logger().Debug(fmt::format("Process started. Spawn Id: {}, pid: {}", packet.SpawnId, processId));
    message.Respond(ResponseStatus::Success);
    NotifyProcessStarted({.SpawnId = packet.SpawnId,
                          .ProcessId = processId,
                          .CmdArgs = AsLine(description.arguments, packet.SpawnCode)});
}

void SpawnerController::DefaultKillRequestHandler(std::int32_t spawnId) {
    Logger().Debug("Default kill request handler started handling a request to kill a process");
    for (const auto& child : children) {
        if (child.spawnId == spawnId) child.process->Kill();
    }
}

void SpawnerController::KillProcessesSpawnedWithDefaultHandler() {
    for (const auto& child : children) child.process->Kill();
    for (const auto& child : children) child.process->Wait();
}

void SpawnerController::Update() {
    std::erase_if(children, [this](const Child& child) {
        if (!child.process->ExitCode()) return false;
        ReportEnd(child.spawnId, child.port);
        return true;
    });
}

void SpawnerController::ReportEnd(std::int32_t spawnId, int port) {
    spawners->ReleasePort(port);
    Logger().Debug(fmt::format("Notifying about killed process with spawn id: {}", spawnId));
    NotifyProcessKilled(spawnId);
}

}  // namespace Lattice::MasterServer

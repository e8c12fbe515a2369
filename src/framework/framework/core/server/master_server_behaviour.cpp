/*
 * Keeps a single server per process and starts it on request or from the command line. Waking
 * claims the shared `instance` and settles the port, and the command-line start depends on that
 * claim. StartServer wraps the base class's start, turns its exceptions into a log entry and a
 * stopped server, and reports success to OnStarted before MasterStarted.
 */
#include "framework/core/server/master_server_behaviour.h"

#include <sys/resource.h>

#include "engine/platform/application.h"

namespace Lattice::MasterServer {
namespace {

std::string ListNames(const std::vector<Ref<ServerModuleBehaviour>>& modules) {
    std::vector<std::string> names;
    for (const auto& module : modules) names.push_back(module->TypeName());
    return fmt::format("{}", fmt::join(names, " \n"));
}

/// Each peer takes a descriptor, and the usual soft limit is about a thousand.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    // A process may raise its soft limit up to the hard one without privileges.
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

void MasterServerBehaviour::OnWake() {
    ServerBehaviour::OnWake();
    // A second copy leaves here before it changes its parent or port, and OnStart's comparison
    // keeps it from starting.
    if (instance) return Object().Destroy();
    instance = this;
    logger.LogLevel = LogLevel;
    Object().SetParent({});
    Object().KeepAcrossScenes();
    Port = Nexa::Args().ExtractValueInt(NexaArgs::Names::MasterPort, Port);
}

void MasterServerBehaviour::OnStart() {
    if (instance == this && Nexa::Args().StartMaster) Run<&MasterServerBehaviour::StartFromCommandLine>();
}

Routine MasterServerBehaviour::StartFromCommandLine() {
    co_await NextFrame();
    StartServer();
    if (!IsRunning()) Application::Quit(1);
}

void MasterServerBehaviour::StartServer(int port) {
    if (IsRunning()) return;
    logger.Debug(fmt::format("Starting on port: {}...", port));
    RaiseDescriptorLimit();
    try {
        ServerBehaviour::StartServer(port);
    } catch (const std::exception& error) {
        // A failed Listen or a FailStart leaves nothing running, but an exception from a module's
        // Initialize comes after listening began.
        if (IsRunning()) StopServer();
        return logger.Error(fmt::format("Failed to start on port {}: {}", port, error.what()));
    }
    // Set only on success, so a failed attempt keeps the earlier port.
    Port = port;
    logger.Info(fmt::format("Started on port: {}", port));
    if (const auto failed = GetUninitializedModules(); !failed.empty()) {
        logger.Warn("Some of the Master Server modules failed to initialize: \n" + ListNames(failed));
    }
    if (logger.IsLogging(Logging::LogLevel::Debug))
        logger.Warn("Successfully initialized modules: \n" + ListNames(GetInitializedModules()));
    OnStarted();
    MasterStarted.Raise(*this);
}

void MasterServerBehaviour::OnServerStopped() { MasterStopped.Raise(*this); }

}  // namespace Lattice::MasterServer

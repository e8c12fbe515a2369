#pragma once

#include "framework/core/server/server_behaviour.h"

namespace Lattice::MasterServer {

/// The master server: one in a process, kept across scene loads. "-nexaStartMaster" starts it, and then a failed start
/// ends the process with code 1.
class MasterServerBehaviour : public ServerBehaviour {
public:
    static bool IsMasterRunning() { return instance && instance->IsRunning(); }

    void StartServer() { StartServer(Port); }
    /// Does nothing when it runs. A failure is logged and leaves it stopped.
    void StartServer(int port) override;

    static inline Event<MasterServerBehaviour&> MasterStarted;
    static inline Event<MasterServerBehaviour&> MasterStopped;

    /// "-nexaMasterPort" overrides it.
    int Port = NexaArgs::kDefaultMasterPort;
    Logging::LogLevel LogLevel = Logging::LogLevel::Info;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnServerStopped() override;
    virtual void OnStarted() {}

private:
    Routine StartFromCommandLine();

    static inline Ref<MasterServerBehaviour> instance;
    LxLogger& logger = Nexa::Create::Logger("MasterServerBehaviour");
};

}  // namespace Lattice::MasterServer

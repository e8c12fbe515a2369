#pragma once

#include <deque>
#include <mutex>

#include "engine/scene/component.h"
#include "framework/core/nexa.h"

namespace Lattice::MasterServer {

constexpr auto kLoopbackAddress = "127.0.0.1";

/// Connects the hub's default connection to the master, retrying with a growing delay. One in a process, kept across
/// scene loads. It does not reconnect after a loss; `SwitchServer` does.
class ConnectionToMaster : public Component {
public:
    static Ref<ConnectionToMaster> Instance() { return instance; }

    virtual IClientSocket& GetConnection() const { return Nexa::Connection(); }
    /// Disconnects, and starts connecting to `ip` on the same port.
    void SwitchServer(std::string ip);
    /// Stops retrying; the connection stays as it is.
    void StopConnecting();

    Logging::LogLevel LogLevel = Logging::LogLevel::Info;
    /// Lets "-nexaMasterIp" and "-nexaMasterPort" override the two fields below.
    bool ReadMasterServerAddressFromCmd = true;
    std::string ServerIp = kLoopbackAddress;
    int ServerPort = NexaArgs::kDefaultMasterPort;
    /// The watchdog: once the master has been lost for long, write the last warnings to a file and quit.
    bool CheckConnection = false;
    /// Leave it off where a region ping picks the master and calls `SwitchServer`.
    bool ConnectOnStart = false;
    /// When set, the master is asked for the game's version at each connection. Gets the reply's text, whatever its
    /// status.
    std::function<void(const std::string&)> ServerVersionReceived;

    Seconds MinTimeToConnect = 0.5s;
    Seconds MaxTimeToConnect = 4s;
    /// The current delay between attempts.
    Seconds TimeToConnect = 0.5s;
    /// Seconds without a connection and failed checks, added up since the last good check.
    int CheckConnectionTimeOut = 0;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    /// Logs whether it is connected.
    void CheckConn() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnQuit() override;
    Routine ConnectLoop();
    void OnConnected();
    void OnDisconnected();
    void Watch();
    void CaptureLog(Log::Level level, std::string_view message);
    void CountFailure(int limit, const char* diagnosticFile);
    std::string Address() const;

    static inline Ref<ConnectionToMaster> instance;
    LxLogger& logger = Nexa::Create::Logger("ConnectionToMaster");
    std::mutex logLock;
    std::deque<std::string> logQueue;
    std::optional<Log::Listener> logListener;
};

}  // namespace Lattice::MasterServer

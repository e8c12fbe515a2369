/*
 * Brings up the connection to the master and, if asked to, watches it afterwards. A routine tries,
 * waits and doubles the wait until the connection stands. The connect event then resets the wait,
 * may ask for the game's version and may start a check that runs every second. Seconds offline and
 * failed checks add up in one counter, which a good check clears; at the limit the kept log lines
 * go to a file and the program quits.
 */
#include "framework/core/connection_to_master.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace Lattice::MasterServer {

constexpr auto kFirstAttemptDelay = 0.2s;
constexpr int kMaxSecondsDisconnected = 15;
constexpr int kMaxFailedChecks = 60;
constexpr std::size_t kKeptLogLines = 100;

void ConnectionToMaster::OnWake() {
    if (instance) return Object().Destroy();
    instance = this;
    logger.LogLevel = LogLevel;
    Object().SetParent({});
    Object().KeepAcrossScenes();
    if (!ReadMasterServerAddressFromCmd) return;
    ServerIp = Nexa::Args().MasterIp.value_or(ServerIp);
    ServerPort = Nexa::Args().ExtractValueInt(NexaArgs::Names::MasterPort, ServerPort);
}

void ConnectionToMaster::OnStart() {
    // A duplicate that `OnWake` turned away must not subscribe to the connection or start a second
    // loop.
    if (instance != this) return;
    GetConnection().Connected.Add(*this, &ConnectionToMaster::OnConnected);
    GetConnection().Disconnected.Add(*this, &ConnectionToMaster::OnDisconnected);
    if (ConnectOnStart) Run<&ConnectionToMaster::ConnectLoop>();
}

void ConnectionToMaster::OnQuit() { GetConnection().Disconnect(); }

void ConnectionToMaster::SwitchServer(std::string ip) {
    // The old connection must go first: while it stands, the new loop would end without trying the
    // new address.
    if (GetConnection().IsConnected()) GetConnection().Disconnect();
    ServerIp = std::move(ip);
    StopConnecting();
    Run<&ConnectionToMaster::ConnectLoop>();
}

void ConnectionToMaster::StopConnecting() { Stop<&ConnectionToMaster::ConnectLoop>(); }

void ConnectionToMaster::CheckConn() const { Log::Info("{}", GetConnection().IsConnected()); }

Routine ConnectionToMaster::ConnectLoop() {
    co_await Wait(kFirstAttemptDelay);
    auto& connection = GetConnection();
    while (!connection.IsConnected()) {
        logger.Debug((connection.IsConnecting() ? "Retrying to connect to server at: " : "Connecting to server at: ") +
                     Address());
        if (Application::HasNetwork()) connection.Connect(ServerIp, ServerPort);
        co_await Wait(TimeToConnect);
        // By default the waits are 0.5, 1, 2 and 4 seconds, and then stay at 4. They grow even
        // while there is no network and no attempt is made.
        if (!connection.IsConnected()) TimeToConnect = std::min(2 * TimeToConnect, MaxTimeToConnect);
        co_await NextFrame();
    }
}

void ConnectionToMaster::OnConnected() {
    TimeToConnect = MinTimeToConnect;
    logger.Info("Connected to: " + Address());
    if (ServerVersionReceived) {
        GetConnection().SendMessage(CustomOpCodes::GetGameVersion,
                                    WhileAlive(*this, [this](ResponseStatus, const IncommingMessage& reply) {
                                        ServerVersionReceived(reply.AsString());
                                    }));
    }
    if (!CheckConnection) return;
    // The check keeps running through a loss, so the old one is cancelled here; otherwise each
    // reconnection would add another and the counter would run too fast.
    Cancel<&ConnectionToMaster::Watch>();
    Every<&ConnectionToMaster::Watch>(1s, 1s);
    if (!logListener) logListener.emplace(std::bind_front(&ConnectionToMaster::CaptureLog, this));
}

void ConnectionToMaster::OnDisconnected() {
    TimeToConnect = MinTimeToConnect;
    logger.Info("Disconnected");
}

void ConnectionToMaster::Watch() {
    // One call per second makes the count of calls a count of seconds. The counter is shared with
    // the failed checks: 10 of those followed by 5 seconds offline already reach the limit of 15.
    if (!GetConnection().IsConnected()) return CountFailure(kMaxSecondsDisconnected, "DisconnectedLog.txt");
    GetConnection().SendMessage(CustomOpCodes::CheckConnectionStatus,
                                WhileAlive(*this, [this](ResponseStatus, const IncommingMessage& reply) {
                                    // Only the reply's text decides; its status is not looked at.
                                    if (reply.AsString() != "Success")
                                        return CountFailure(kMaxFailedChecks, "TimeoutLog.txt");
                                    CheckConnectionTimeOut = 0;
                                }));
}

void ConnectionToMaster::CaptureLog(Log::Level level, std::string_view message) {
    if (level == Log::Level::Info) return;
    // Lines may come from other threads while `CountFailure` reads the queue.
    const std::scoped_lock guard(logLock);
    logQueue.emplace_back(message);
    if (logQueue.size() > kKeptLogLines) logQueue.pop_front();
}

void ConnectionToMaster::CountFailure(int limit, const char* diagnosticFile) {
    if (++CheckConnectionTimeOut < limit) return;
    std::string text;
    {
        // The lock ends with this block, before the warning below: that line can come back through
        // `CaptureLog`, which takes the same lock.
        const std::scoped_lock guard(logLock);
        for (const auto& line : logQueue) text += line + "\n";
    }
    Files::Replace(std::filesystem::absolute(diagnosticFile), text);
    logger.Warn(fmt::format("The master is lost. Quitting; see {}", diagnosticFile));
    Application::Quit(1);
}

std::string ConnectionToMaster::Address() const { return fmt::format("{}:{}", ServerIp, ServerPort); }

}  // namespace Lattice::MasterServer

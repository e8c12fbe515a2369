#pragma once

#include "framework/core/dialog_box_data.h"
#include "framework/core/events_channel.h"
#include "framework/core/logging/logs.h"
#include "framework/core/nexa_args.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/core/security/nexa_security.h"
#include "framework/core/transport/server_socket.h"

namespace Lattice::MasterServer {

class NexaClient;
class NexaServer;

/// What the process runs in. The framework does all its work on the main thread of a built program.
struct NexaRuntime {
    bool IsEditor = false;
    bool SupportsThreads = false;
};

/// The framework's hub. It is built at its first use, logging first, and lasts as long as the process.
class Nexa {
public:
    static constexpr auto Version = "V1.0.0";
    static constexpr NexaRuntime Runtime{};

    /// The default connection to the master. The hub never connects it by itself.
    static IClientSocket& Connection();
    /// A player's calls, on that connection (framework/services/nexa_client.h).
    static NexaClient& Client();
    /// A game server's and a spawner's calls, on that connection (framework/services/nexa_server.h).
    static NexaServer& Server();
    static NexaSecurity& Security();
    static EventsChannel& Events();
    static NexaArgs& Args();

    static void Connect(const std::string& ip, int port);
    static void WhenConnected(std::function<void(IClientSocket&)> callback, Seconds timeout);

    struct EventNames {
        /// Arguments: a `std::shared_ptr<EventsChannel::Promise>` that hides the line, and a `std::string`.
        static constexpr auto ShowLoading = "nexa.loading";
        /// Argument: a `DialogBoxData`.
        static constexpr auto ShowDialogBox = "nexa.showDialog";
        static constexpr auto RestoreLoginForm = "nexa.restoreLoginForm";
    };
    /// False when no dialog window listens.
    static bool ShowDialog(DialogBoxData dialog);
    /// Shows a loading line until the promise is finished.
    static std::shared_ptr<EventsChannel::Promise> ShowLoading(std::string text);

    struct Create {
        static LxLogger& Logger(const std::string& name);
        static LxLogger& Logger(const std::string& name, LogLevel level);
        static std::unique_ptr<IClientSocket> ClientSocket();
        static std::unique_ptr<IServerSocket> ServerSocket();
        static Networking::Message Message(OpCodeValue opCode, Payload payload = {}) {
            return MessageHelper::Create(opCode, std::move(payload));
        }
    };

    struct Helper {
        /// The start of a new GUID's text: up to 8 characters are hexadecimal digits.
        static std::string CreateRandomString(int length);
    };

    struct Concurrency {
        // Part of the framework's interface for its callers; nothing in this program calls these.
        /// Runs it at once: the framework keeps no pool.
        static void RunOnThreadPool(const std::function<void()>& action) { action(); }
        static void RunOnMainThread(std::function<void()> action);
    };

    /// The log manager's levels.
    struct NexaLogController {
        static LogLevel GlobalLogLevel() { return LogManager::GlobalLogLevel; }

        // Part of the framework's interface for its callers; nothing in this program calls these.
        static void SetGlobalLogLevel(LogLevel level);
        /// Messages of this level and above pass every logger.
        static void ForceLogging(LogLevel level) { LogManager::ForceLogLevel = level; }
    };

    struct Advanced {
        using Logging = NexaLogController;

        // Another transport, when set before the hub's first use. WebSockets otherwise.
        static inline std::function<std::unique_ptr<IClientSocket>()> ClientSocketFactory;
        static inline std::function<std::unique_ptr<IServerSocket>()> ServerSocketFactory;
    };
};

}  // namespace Lattice::MasterServer

#pragma once

#include "framework/core/transport/client_socket.h"

namespace Lattice::MasterServer {

/// `error` is empty on success.
using SuccessCallback = std::function<void(bool isSuccessful, const std::string& error)>;

/// A value, or nothing and the reason.
template <class T>
using ResultCallback = std::function<void(const std::optional<T>& value, const std::string& error)>;

constexpr auto kNotConnected = "Not connected";
// Stand-ins for a refusal without a text. The two spellings are each what their callers have always reported.
constexpr auto kUnknownError = "Unknown error";
constexpr auto kUnknownErrorTitled = "Unknown Error";

/// Turns a reply into success, or failure with the reply's text.
ResponseCallback ToResponseCallback(SuccessCallback callback, std::string unknownError);

/// Turns a reply into its data read as a `T`, or nothing with the reply's text.
template <class T>
ResponseCallback ToResponseCallback(ResultCallback<T> callback, std::string unknownError) {
    return [callback = std::move(callback), unknownError = std::move(unknownError)](ResponseStatus status,
                                                                                    const IncommingMessage& response) {
        if (status != ResponseStatus::Success) return callback(std::nullopt, response.AsString(unknownError));
        callback(response.Deserialize<T>(), {});
    };
}

/// The base of every call object. Each call takes an optional last argument, a connection to use in place of the
/// object's own. Callbacks come later, so wrap them in `WhileAlive` when they use something that may be gone by then.
class NexaBaseClient : public Trackable {
public:
    explicit NexaBaseClient(IClientSocket& connection) : ownConnection(connection) {}
    NexaBaseClient(const NexaBaseClient&) = delete;
    NexaBaseClient& operator=(const NexaBaseClient&) = delete;

    IClientSocket& Connection() const { return *ownConnection; }
    /// Sets the handler on the connection, for as long as this object lives.
    void SetHandler(OpCodeValue opCode, IncommingMessageHandler handler);

    // Part of the framework's interface for its callers; nothing in this program calls these.
    /// Moves to another connection and sets the same handlers there. The old one keeps its handlers.
    void ChangeConnection(IClientSocket& socket);

protected:
    IClientSocket& Use(IClientSocket* connection) const { return connection ? *connection : Connection(); }

    /// A request whose callback gets "Not connected" at once when there is no connection.
    void Ask(IClientSocket* connection, OpCodeValue opCode, Payload payload, SuccessCallback callback,
             const char* unknownError) const;
    template <class T>
    void AskFor(IClientSocket* connection, OpCodeValue opCode, Payload payload, ResultCallback<T> callback,
                const char* unknownError) const {
        if (!Use(connection).IsConnected()) return callback(std::nullopt, kNotConnected);
        Use(connection)
            .SendMessage(opCode, std::move(payload), ToResponseCallback<T>(std::move(callback), unknownError));
    }

private:
    Ref<IClientSocket> ownConnection;
    std::map<std::int16_t, std::shared_ptr<PacketHandler>> handlers;
};

}  // namespace Lattice::MasterServer

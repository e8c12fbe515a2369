#pragma once

#include "engine/scene/clock.h"
#include "framework/core/transport/peer.h"

namespace Lattice::Networking {

enum class ConnectionStatus { None, Connecting, Connected, Disconnected };

std::string ToString(ConnectionStatus status);

/// A client's connection to a framework server, with its handlers by op-code. It can connect any number of times;
/// each time it gets a new peer. A transport supplies `Connect` and `Disconnect`.
class IClientSocket : public IMsgDispatcher, public Trackable {
public:
    ConnectionStatus Status() const { return status; }
    bool IsConnected() const { return status == ConnectionStatus::Connected; }
    bool IsConnecting() const { return status == ConnectionStatus::Connecting; }
    const std::string& ConnectionIp() const { return ip; }
    int ConnectionPort() const { return port; }
    /// Null before the first `Connect`.
    const std::shared_ptr<IPeer>& Peer() const { return peer; }

    /// Ends any earlier connection or attempt. A failed attempt is logged and leaves the status at `Connecting`:
    /// bound the wait with `WaitConnection`.
    virtual IClientSocket& Connect(std::string address, int serverPort) = 0;
    /// The callbacks of requests that still wait are never called.
    virtual void Disconnect() = 0;

    /// Calls back once: when connected, or after the time-out.
    void WaitConnection(std::function<void(IClientSocket&)> callback, Seconds timeout = 10s);
    /// Calls back at every connection for as long as `owner` lives.
    ListenerId AddConnectionListener(const Trackable& owner, std::function<void()> callback,
                                     bool invokeInstantlyIfConnected = true);

    /// Replaces the op-code's earlier handler. When a handler throws, a sender that waits is answered `Error`.
    std::shared_ptr<PacketHandler> SetHandler(OpCodeValue opCode, IncommingMessageHandler handler);

    Event<> Connected;
    Event<> Disconnected;
    /// Before either of the two above.
    Event<ConnectionStatus> StatusChanged;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void Reconnect();
    void RemoveConnectionListener(ListenerId id) { Connected.Remove(id); }
    void SetHandler(std::shared_ptr<PacketHandler> handler);
    /// Only if it is still the op-code's handler.
    void RemoveHandler(const std::shared_ptr<PacketHandler>& handler);

protected:
    /// Takes up a new attempt's peer.
    void BeginConnecting(std::string address, int serverPort, std::shared_ptr<IPeer> newPeer);
    void SetStatus(ConnectionStatus newStatus);

private:
    void Post(const Message& message) override;
    int Request(Message message, ResponseCallback callback, std::chrono::seconds timeout) override;
    void Dispatch(const IncommingMessage& message);

    ConnectionStatus status = ConnectionStatus::Disconnected;
    std::string ip;
    int port = 0;
    std::shared_ptr<IPeer> peer;
    std::map<std::int16_t, std::shared_ptr<PacketHandler>> handlers;
};

}  // namespace Lattice::Networking

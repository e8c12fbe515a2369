/*
 * Holds the part of a client connection that does not depend on the transport: status, events,
 * current peer and handlers. A transport hands each attempt's peer to BeginConnecting and then
 * reports changes through SetStatus, which raises the events. Messages from the peer arrive in
 * Dispatch, which looks up the handler. The handlers belong to the socket, so they stay in force
 * when a new peer takes over.
 */
#include "framework/core/transport/client_socket.h"

#include <array>

#include "framework/core/logging/logs.h"
#include "framework/core/timing/l_timer.h"

namespace Lattice::Networking {

std::string ToString(ConnectionStatus status) {
    // In the order of the enumerators, as the value is the index.
    constexpr std::array kNames{"None", "Connecting", "Connected", "Disconnected"};
    return kNames.at(static_cast<std::size_t>(status));
}

void IClientSocket::Reconnect() {
    Disconnect();
    Connect(ip, port);
}

void IClientSocket::WaitConnection(std::function<void(IClientSocket&)> callback, Seconds timeout) {
    if (IsConnected()) return callback(*this);
    // Shared by the event's copy of `finish` and the timer's. The first to run sets the id to 0,
    // and the other sees that and returns.
    const auto listener = std::make_shared<ListenerId>();
    const auto finish = [this, listener, callback = std::move(callback)] {
        if (*listener == 0) return;
        Connected.Remove(std::exchange(*listener, 0));
        callback(*this);
    };
    *listener = Connected.Add(finish);
    // The timer may outlast this socket, so its copy runs only while the socket lives.
    LTimer::AfterSeconds(timeout, WhileAlive(*this, finish));
}

ListenerId IClientSocket::AddConnectionListener(const Trackable& owner, std::function<void()> callback,
                                                bool invokeInstantlyIfConnected) {
    // Copied rather than moved, as the callback may be called once more below.
    const auto id = Connected.Add(owner, callback);
    if (invokeInstantlyIfConnected && IsConnected()) callback();
    return id;
}

std::shared_ptr<PacketHandler> IClientSocket::SetHandler(OpCodeValue opCode, IncommingMessageHandler handler) {
    return handlers[opCode.value] = std::make_shared<PacketHandler>(opCode.value, std::move(handler));
}

void IClientSocket::SetHandler(std::shared_ptr<PacketHandler> handler) { handlers[handler->OpCode] = handler; }

void IClientSocket::RemoveHandler(const std::shared_ptr<PacketHandler>& handler) {
    std::erase_if(handlers, [&](const auto& entry) { return entry.second == handler; });
}

void IClientSocket::BeginConnecting(std::string address, int serverPort, std::shared_ptr<IPeer> newPeer) {
    ip = std::move(address);
    port = serverPort;
    peer = std::move(newPeer);
    // The peer must not be null. It is listened to before the status changes, so that no listener
    // of that change can act on a peer whose messages go nowhere.
    peer->MessageReceived.Add(*this, &IClientSocket::Dispatch);
    SetStatus(ConnectionStatus::Connecting);
}

void IClientSocket::SetStatus(ConnectionStatus newStatus) {
    // Setting the status it already has raises nothing, so disconnecting an unconnected socket is
    // silent. The field changes before the events, and a listener that calls IsConnected sees the
    // new state.
    if (std::exchange(status, newStatus) == newStatus) return;
    StatusChanged.Raise(newStatus);
    if (newStatus == ConnectionStatus::Connected) Connected.Raise();
    if (newStatus == ConnectionStatus::Disconnected) Disconnected.Raise();
}

void IClientSocket::Post(const Message& message) {
    if (peer) peer->SendMessage(message);
}

int IClientSocket::Request(Message message, ResponseCallback callback, std::chrono::seconds timeout) {
    // Without a peer, the callback runs before this returns -1.
    return peer ? peer->SendMessage(std::move(message), std::move(callback), timeout)
                : RefuseUnconnected(callback, nullptr);
}

void IClientSocket::Dispatch(const IncommingMessage& message) {
    const auto found = handlers.find(message.OpCode);
    if (found == handlers.end()) {
        // A message that expects no answer is dropped without a log entry.
        if (!message.IsExpectingResponse()) return;
        Logs::Error(fmt::format("Connection is missing a handler. OpCode: {}", message.OpCode));
        return message.Respond(ResponseStatus::Error);
    }
    try {
        const auto handler = found->second;  // A copy: it may replace itself.
        handler->Handle(message);
    } catch (const std::exception& error) {
        // The reason goes only to the log; the sender learns no more than the status.
        Logs::Error(fmt::format("Failed to handle a message. OpCode: {}", message.OpCode));
        Logs::Error(error.what());
        if (message.IsExpectingResponse()) message.Respond(ResponseStatus::Error);
    }
}

}  // namespace Lattice::Networking

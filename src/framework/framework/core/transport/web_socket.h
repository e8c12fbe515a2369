#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/lattice.h"

namespace Lattice::Networking {

/// What one connection may cost. Past a bound, that connection alone is closed.
struct WebSocketLimits {
    std::size_t maxMessageBytes = std::size_t{1} << 20;
    /// Sent but not yet taken by the other side.
    std::size_t maxQueuedBytes = std::size_t{8} << 20;
    std::chrono::milliseconds handshakeTimeout{10'000};
    std::chrono::milliseconds closeTimeout{2'000};
};

/// One WebSocket connection carrying binary messages. Its callbacks run only inside `WebSocketPump::Poll`, in the
/// order open, every message, close.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// Queues one message. On a connection that is not open it is dropped.
    virtual void Send(Bytes message) = 0;
    /// Delivers what is queued, then closes. No further message is received.
    virtual void Close() = 0;
    /// Closes without delivering anything more.
    virtual void Abort() = 0;
    /// Whether the other end is on this machine's loopback interface.
    virtual bool IsLoopback() const = 0;
    /// The other end's IP address as text, IPv4 for an IPv4 peer; empty before the connection opens.
    virtual std::string RemoteAddress() const = 0;

    std::function<void()> onOpen;
    std::function<void(ByteView message)> onMessage;
    /// Called once, also for an attempt that never opened; `error` is empty after an orderly close. All three
    /// callbacks are dropped afterwards.
    std::function<void(const std::string& error)> onClose;
};

/// Owns the sockets of one server or client and moves their data when polled: no threads and no locks, and an idle
/// connection costs nothing.
class WebSocketPump {
public:
    /// Receives each connection whose handshake for the service path succeeded.
    using AcceptHandler = std::function<void(const std::shared_ptr<WebSocket>&)>;

    explicit WebSocketPump(WebSocketLimits limits = {});
    /// Drops every connection without calling back.
    ~WebSocketPump();
    WebSocketPump(const WebSocketPump&) = delete;
    WebSocketPump& operator=(const WebSocketPump&) = delete;

    /// Listens on all interfaces and returns the port (the system's choice for 0). Throws when it cannot.
    int Listen(int port, std::string path, AcceptHandler onAccepted);
    void StopListening();
    /// Starts connecting to "ws://host:port/path".
    std::shared_ptr<WebSocket> Connect(const std::string& host, int port, const std::string& path);
    /// The same from such a text. Another scheme throws `std::invalid_argument`; so does "wss", as there is no TLS.
    std::shared_ptr<WebSocket> Connect(const std::string& url);

    /// From now on, what arrives on its connections, and a new connection, ends the frame loop's sleep (`Wakeup`), so
    /// that it is handled at once. For the pump of the main thread.
    void WakeFrameLoop();

    /// Does the work that is ready, but stops after `budget`, so that a flood cannot hold up the frame. Not re-entrant:
    /// from inside a callback it does nothing.
    void Poll(std::chrono::milliseconds budget);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Lattice::Networking

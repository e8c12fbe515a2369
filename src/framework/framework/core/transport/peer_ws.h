#pragma once

#include "framework/core/transport/peer.h"
#include "framework/core/transport/web_socket.h"

namespace Lattice::Networking {

constexpr auto kServicePath = "/w";
/// How long a new connection holds back what is sent on it, in real time.
constexpr std::chrono::milliseconds kDelayedSendTime{200};
/// The most that one socket works in a frame. A little over the master's frame time, so that it does not sleep on work.
constexpr std::chrono::milliseconds kPollBudget{35};

/// A peer over a WebSocket, on either side. What it sends waits until `SendDelayedMessages`.
class PeerWs final : public BasePeer {
public:
    explicit PeerWs(std::shared_ptr<WebSocket> socket) : socket(std::move(socket)) {}

    bool IsConnected() const override { return isConnected; }
    bool IsLoopback() const override { return socket->IsLoopback(); }
    std::string RemoteAddress() const override { return socket->RemoteAddress(); }
    void Disconnect(std::string_view reason) override;

    void SetConnected(bool value) { isConnected = value; }
    /// Sends what waited, in order, and from then on sends at once. A second call does nothing.
    void SendDelayedMessages();

private:
    void Post(const Message& message) override;

    std::shared_ptr<WebSocket> socket;
    std::optional<std::vector<Bytes>> delayedMessages{std::in_place};
    std::size_t delayedBytes = 0;
    bool isConnected = false;
};

}  // namespace Lattice::Networking

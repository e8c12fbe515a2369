#pragma once

#include "framework/core/timing/lx_update_runner.h"
#include "framework/core/transport/client_socket.h"
#include "framework/core/transport/peer_ws.h"

namespace Lattice::Networking {

/// Connects to "ws://address:port/w". Each frame it reports, in this order, the opening, every received message and
/// the loss of the connection.
class ClientSocketWs final : public IClientSocket, public IUpdatable {
public:
    IClientSocket& Connect(std::string address, int serverPort) override;
    void Disconnect() override;
    void Update() override;

private:
    /// One connection, and what the pump reported of it since the last update.
    struct Attempt {
        std::shared_ptr<PeerWs> peer;
        bool opened = false;
        std::vector<Bytes> frames;
        std::optional<std::string> closedWith;
        std::optional<std::chrono::microseconds> flushAt;
    };
    void EndAttempt();

    std::unique_ptr<WebSocketPump> pump;
    std::shared_ptr<Attempt> attempt;
};

}  // namespace Lattice::Networking

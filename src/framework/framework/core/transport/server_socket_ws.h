#pragma once

#include <deque>
#include <set>

#include "framework/core/timing/lx_update_runner.h"
#include "framework/core/transport/peer_ws.h"
#include "framework/core/transport/server_socket.h"

namespace Lattice::Networking {

/// Serves WebSocket connections on the path "/w", until it is stopped or the process quits.
class ServerSocketWs final : public IServerSocket, public IUpdatable {
public:
    explicit ServerSocketWs(WebSocketLimits limits = {}) : pump(limits) {}

    void Listen(int port) override;
    void Stop() override;
    int GetServiceAmount() const override { return static_cast<int>(peers.size()); }
    void Update() override;

private:
    struct DelayedFlush {
        std::chrono::microseconds due;
        Ref<PeerWs> peer;
    };
    void Admit(const std::shared_ptr<WebSocket>& socket);

    WebSocketPump pump;
    std::set<std::shared_ptr<PeerWs>> peers;
    std::deque<DelayedFlush> flushes;
};

}  // namespace Lattice::Networking

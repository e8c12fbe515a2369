#include "framework/core/transport/server_socket_ws.h"

#include "engine/platform/log.h"
#include "framework/core/timing/l_timer.h"

namespace Lattice::Networking {

void ServerSocketWs::Listen(int port) {
    pump.WakeFrameLoop();
    pump.Listen(port, kServicePath, [this](const auto& socket) { Admit(socket); });
    auto& quit = LTimer::Instance().ApplicationQuit;
    quit.RemoveAllOf(*this);
    quit.Add(*this, &ServerSocketWs::Stop);
    LxUpdateRunner::Instance().Add({this, *this});
}

// It stays with the runner, which sees the closing connections to their end.
void ServerSocketWs::Stop() {
    pump.StopListening();
    for (const auto& peer : peers) peer->Disconnect("Server stopped");
}

void ServerSocketWs::Update() {
    for (; !flushes.empty() && flushes.front().due <= Clock::RealTime(); flushes.pop_front()) {
        if (const auto& peer = flushes.front().peer) peer->SendDelayedMessages();
    }
    pump.Poll(kPollBudget);
}

// What a peer's traffic makes the process log, here and in every handler that it reaches, counts against its address.
void ServerSocketWs::Admit(const std::shared_ptr<WebSocket>& socket) {
    const auto peer = std::make_shared<PeerWs>(socket);
    peers.insert(peer);
    socket->onOpen = [this, peer] {
        const Log::Source source(peer->RemoteAddress());
        peer->SetConnected(true);
        flushes.push_back({Clock::RealTime() + kDelayedSendTime, *peer});
        Connected.Raise(*peer);
    };
    socket->onMessage = [peer](ByteView frame) {
        const Log::Source source(peer->RemoteAddress());
        peer->HandleDataReceived(frame);
    };
    socket->onClose = [this, peer](const std::string&) {
        const Log::Source source(peer->RemoteAddress());
        peer->SetConnected(false);
        peers.erase(peer);
        Disconnected.Raise(*peer);
        peer->NotifyDisconnected();
    };
}

}  // namespace Lattice::Networking

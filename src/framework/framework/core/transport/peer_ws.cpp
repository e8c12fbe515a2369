/*
 * Holds back the frames of a new connection until they are released; disconnecting releases them
 * first, so that they are queued ahead of the close.
 */
#include "framework/core/transport/peer_ws.h"

namespace Lattice::Networking {

void PeerWs::Disconnect(std::string_view) {
    SendDelayedMessages();
    isConnected = false;
    socket->Close();
}

void PeerWs::SendDelayedMessages() {
    if (!delayedMessages) return;
    for (auto& frame : *delayedMessages) socket->Send(std::move(frame));
    delayedMessages.reset();
}

void PeerWs::Post(const Message& message) {
    auto frame = message.ToBytes();
    if (!delayedMessages) return socket->Send(std::move(frame));
    // Tested before adding, so one message may pass the bound.
    if (delayedBytes > WebSocketLimits().maxQueuedBytes) return socket->Abort();
    delayedBytes += frame.size();
    delayedMessages->push_back(std::move(frame));
}

}  // namespace Lattice::Networking

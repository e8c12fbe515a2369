/*
 * Runs a WebSocket connection from the frame loop. The callbacks that Connect sets on the socket
 * only note in an Attempt what happened; Update polls the pump, then acts on those notes by
 * changing the status and passing frames to the peer. Each connection has its own Attempt, and
 * replacing it is how an old connection loses its say.
 */
#include "framework/core/transport/client_socket_ws.h"

#include "framework/core/logging/logs.h"

namespace Lattice::Networking {

/// Larger than what a server takes: a games list can be long.
constexpr std::size_t kMaxReplyBytes = std::size_t{16} << 20;

namespace {

std::string UrlOf(const std::string& address, int port) {
    return fmt::format("ws://{}:{}{}", address, port, kServicePath);
}

}  // namespace

IClientSocket& ClientSocketWs::Connect(std::string address, int serverPort) {
    EndAttempt();
    if (!pump) {
        pump = std::make_unique<WebSocketPump>(WebSocketLimits{.maxMessageBytes = kMaxReplyBytes});
        pump->WakeFrameLoop();
    }
    const auto socket = pump->Connect(UrlOf(address, serverPort));
    attempt = std::make_shared<Attempt>(std::make_shared<PeerWs>(socket));
    // The callbacks hold their own attempt instead of this socket, so a late report lands in the
    // old attempt, which Update no longer reads.
    socket->onOpen = [started = attempt] { started->opened = true; };
    socket->onMessage = [started = attempt](ByteView frame) {
        started->frames.emplace_back(frame.begin(), frame.end());
    };
    socket->onClose = [started = attempt](const std::string& error) { started->closedWith = error; };

    // The socket stays registered after a disconnection; Update then finds no attempt and returns.
    LxUpdateRunner::Instance().Add({this, *this});
    BeginConnecting(std::move(address), serverPort, attempt->peer);
    return *this;
}

void ClientSocketWs::Disconnect() {
    EndAttempt();
    SetStatus(ConnectionStatus::Disconnected);
}

void ClientSocketWs::EndAttempt() {
    // Cleared first, so that whatever runs while the peer closes finds no current attempt.
    const auto ended = std::exchange(attempt, nullptr);
    if (!ended) return;
    ended->peer->Disconnect({});
    ended->peer->Dispose();
    pump->Poll(kPollBudget);  // A process that is quitting has no later frame for its last messages.
}

void ClientSocketWs::Update() {
    pump->Poll(kPollBudget);
    // Any listener below may disconnect or connect anew, which ends this attempt.
    const auto current = attempt;
    if (!current) return;

    if (std::exchange(current->opened, false)) {
        current->peer->SetConnected(true);
        current->flushAt = Clock::RealTime() + kDelayedSendTime;
        SetStatus(ConnectionStatus::Connected);
    }
    // The time stays set, so from then on this is called at every update.
    if (current->flushAt && Clock::RealTime() >= *current->flushAt) current->peer->SendDelayedMessages();
    // Taken out before the loop: a handler that disconnects polls the pump, which could add to
    // `frames` while it is being walked.
    for (const auto& frame : std::exchange(current->frames, {})) {
        // Once a handler has ended this attempt, its remaining frames are dropped.
        if (current == attempt) current->peer->HandleDataReceived(frame);
    }

    // Comes last, so that messages received before the loss still reach their handlers.
    const auto error = std::exchange(current->closedWith, std::nullopt);
    if (!error || current != attempt) return;
    current->peer->SetConnected(false);
    // Still connected here means that an open connection was lost; otherwise the attempt never
    // opened, and that is only logged.
    if (IsConnected()) return SetStatus(ConnectionStatus::Disconnected);
    Logs::Error(fmt::format("Could not connect to {}: {}", UrlOf(ConnectionIp(), ConnectionPort()), *error));
}

}  // namespace Lattice::Networking

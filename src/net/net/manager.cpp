/*
 * Starts, drives and stops this process's server and client. Callbacks in the frame loop reach the
 * current manager through `singleton`: packets are received early, passed between a host's two
 * halves, and sent later in the frame. The local client has no transport, so `DeliverLocally`
 * moves its packets in memory. Why a session ended or could not start is left in `lastEnd`.
 */
#include "net/manager.h"

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/scene/frame_loop.h"
#include "net/datagram_socket.h"
#include "net/identity.h"
#include "net/session/client.h"
#include "net/session/server.h"

namespace net {
namespace {

constexpr int kMaxClients = 64;

void SetTransportClock() {
    Transport::SetClock(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::RealTime()));
}

}  // namespace

Manager::Manager() : port(Settings::Get("network.port").Int(1, kHighestPort)) {}

Manager::~Manager() = default;

void Manager::JoinFrameLoop() {
    static bool joined = false;
    // The callbacks are registered once per process and outlive each manager. They look up
    // `singleton` on every run, so they do nothing while no manager exists and serve the next
    // scene's without registering again.
    if (std::exchange(joined, true)) return;
    const auto every = [](Phase phase, void (Manager::*work)()) {
        FrameLoop::EveryFrame(phase, [work] {
            if (singleton) ((*singleton).*work)();
        });
    };
    every(Phase::Receive, &Manager::Receive);
    // Once more before objects are destroyed, or the host would miss an object's last call.
    every(Phase::Effects, &Manager::DeliverLocally);
    every(Phase::Send, &Manager::Send);
}

void Manager::OnWake() {
    singleton = this;
    JoinFrameLoop();
    // Has to come before `StartServer`, which spawns what is noted here.
    SetAsidePlacedObjects();
}

void Manager::OnDestroy() { StopHost(); }

bool Manager::StartServer() {
    // A running server counts as success and is left alone, so `StartHost` can add a local client
    // to it.
    if (server) return true;
    lastEnd = {};
    SetTransportClock();
    auto transport = Transport::Listen(port, kMaxClients);
    if (!transport) {
        Log::Error("The match cannot be hosted: UDP port {} is in use or not allowed", port);
        lastEnd = {.kind = SessionEnd::Kind::PortTaken, .port = port};
        return false;
    }
    // Only once the port is open, so a failed start leaves the last session's objects in place.
    Identity::ClearAll();
    server = std::make_shared<Server>(*this, std::move(transport));
    server->WakeOnArrivals(wakesOnArrivals);
    OnStartServer();
    for (const PlacedObject& placed : PlacedObjects()) {
        // An object destroyed since the scene began leaves an empty reference.
        if (!placed.object) continue;
        placed.object->SetActive(true);
        // The empty connection means that no client owns the object.
        server->Spawn(*placed.object, placed.origin, {});
    }
    return true;
}

bool Manager::StartHost() {
    if (!StartServer()) return false;
    if (client) return true;
    client = std::make_shared<Client>(nullptr, Framing::Compact);
    server->Accept(Connection(Connection::kLocal));
    return true;
}

bool Manager::StartClient() {
    if (client) return true;
    lastEnd = {};
    SetTransportClock();
    auto transport = Transport::Connect(networkAddress, port, static_cast<std::uint32_t>(framing));
    if (!transport) {
        Log::Error("The match cannot be joined: {}:{} is no address", networkAddress, port);
        lastEnd = {.kind = SessionEnd::Kind::NoAddress, .address = networkAddress, .port = port};
        return false;
    }
    Identity::ClearAll();
    client = std::make_shared<Client>(std::move(transport), framing);
    return true;
}

void Manager::StopClient() {
    // Taken out of the member first, so a nested call cannot close the same client twice;
    // `stopped` keeps it alive until `Close` returns.
    if (const auto stopped = std::exchange(client, nullptr)) {
        // Covers a client stopped while still connecting. A cause that `Receive` has already noted
        // is kept.
        if (!stopped->IsConnected() && lastEnd.kind == SessionEnd::Kind::None) {
            lastEnd = {.kind = SessionEnd::Kind::NoAnswer, .address = networkAddress, .port = port};
        }
        stopped->Close();
    }
    // Ends the local client's connection on the server's side; without a server in this process it
    // does nothing.
    Connection(Connection::kLocal).Disconnect();
}

void Manager::StopHost() {
    // The client goes first, while the server still exists to dismiss its connection.
    StopClient();
    if (const auto stopped = std::exchange(server, nullptr)) stopped->Close(farewell);
}

bool Manager::IsClientActive() const { return client != nullptr; }

bool Manager::IsClientConnected() const { return client && client->IsConnected(); }

void Manager::WakeOnArrivals(bool wakes) {
    wakesOnArrivals = wakes;
    if (server) server->WakeOnArrivals(wakes);
}

std::uint64_t Manager::BytesReceived() const { return client ? client->BytesReceived() : 0; }

void Manager::Admit(Connection connection) {
    if (server) server->Admit(connection);
}

void Manager::AddPlayer(Connection connection, SceneObject& copy) {
    if (connection.IsOpen()) {
        // The copy's name leads back to its template, so it must not be renamed before this: an
        // unregistered name throws, and another template's name would make clients produce the
        // wrong object.
        server->Spawn(copy, Origin::OfTemplate(copy.name), connection);
    } else {
        // The client left before its player was ready; the copy would otherwise stay in the scene
        // without an owner.
        copy.Destroy();
    }
}

void Manager::OnServerAddPlayer(Connection connection) {
    if (playerTemplate) AddPlayer(connection, playerTemplate.Instantiate());
}

void Manager::SendCustom(ByteView message) {
    if (client) client->outbox.Add(MessageKind::Custom, message);
}

void Manager::Receive() {
    SetTransportClock();
    if (const auto receiving = server) receiving->Receive();
    // False means that the session is over. A client that never connected had no answer; otherwise
    // a farewell, even one of 0, counts as closed by the host, and its absence as lost.
    if (const auto receiving = client; receiving && !receiving->Receive()) {
        const std::optional<std::uint32_t> said = receiving->Farewell();
        if (!receiving->IsConnected()) {
            lastEnd = {.kind = SessionEnd::Kind::NoAnswer, .address = networkAddress, .port = port};
        } else if (said) {
            lastEnd = {.kind = SessionEnd::Kind::Closed, .farewell = *said};
        } else {
            lastEnd = {.kind = SessionEnd::Kind::Lost};
        }
        StopClient();
    }
    DeliverLocally();
}

void Manager::DeliverLocally() {
    const auto localServer = server;
    const auto localClient = client;
    if (!localServer || !localClient) return;
    // The server goes first, so packets it queues while handling these reach the client in the
    // same call. What the client adds in response waits for the next call.
    for (const Bytes& packet : localClient->outbox.Take()) localServer->Handle(Connection(Connection::kLocal), packet);
    for (const Bytes& packet : localServer->TakeLocalPackets()) localClient->Handle(packet);
}

void Manager::Send() {
    if (const auto sending = server) sending->Send();
    if (client) client->Send();
}

// `Server::Current()` is reached only if this process has a server; elsewhere every connection
// counts as closed.
bool Connection::IsOpen() const { return IsServer() && Server::Current()->IsOpen(*this); }

void Connection::Disconnect(std::uint32_t farewell) const {
    if (IsServer()) Server::Current()->Dismiss(*this, farewell);
}

}  // namespace net

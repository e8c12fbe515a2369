/*
 * Runs the host's end of a session over one shared table, `peers`. `Receive` polls the transport,
 * adds and removes peers, and handles their messages against an allowance. Spawns, calls and
 * changes are queued in the peers' outboxes, and `Send` hands the remote ones to the transport,
 * while `TakeLocalPackets` yields those of the host's own client. An object's pending changes are
 * queued before a call on it or its removal, so that peers see them in the order they happened.
 * Dismissing a peer merely marks it, and the end of `Send` drops it.
 */
#include "net/session/server.h"

#include "engine/platform/log.h"
#include "engine/platform/wakeup.h"
#include "net/manager.h"
#include "net/squeeze.h"

namespace net {
namespace {

// The pace for objects that have been settled already; `SendDueChanges` treats new ones apart.
constexpr Seconds kChangeInterval = 0.05s;
constexpr int kMostEventsAFrame = 4096;

// A player in the thick of a fight sends about 150 messages a second, and a stalled host finds some seconds' worth.
constexpr float kAllowanceASecond = 600;
// An empty allowance is full again after 4000 / 600, or about 6.7 seconds.
constexpr float kFullAllowance = 4000;
// Size is charged as well as number: a packet of 1280 bytes with 3 messages costs 10 + 3 = 13.
constexpr float kBytesCountedAsAMessage = 128;

}  // namespace

Server* Server::Current() { return Manager::singleton ? Manager::singleton->server.get() : nullptr; }

Server::Server(Manager& manager, std::unique_ptr<Transport> transport)
    : manager(manager), transport(std::move(transport)) {}

void Server::Close(std::uint32_t farewell) {
    // This has to come first: it does nothing once `closed` is set, and it needs the transport's
    // descriptor.
    WakeOnArrivals(false);
    closed = true;
    transport->Close(farewell);
    transport.reset();
}

void Server::WakeOnArrivals(bool wakes) {
    // `exchange` gives the former setting, so the descriptor is watched or unwatched only when the
    // setting changes. The test of `closed` comes first and keeps a closed server from reaching
    // for its transport.
    if (closed || std::exchange(wakesOnArrivals, wakes) == wakes) return;
    wakes ? Wakeup::Watch(transport->Descriptor()) : Wakeup::Unwatch(transport->Descriptor());
}

// Clients

Server::Peer* Server::FindOpen(Connection connection) {
    // `IsOpen` has found the entry, so `at` does not throw.
    return IsOpen(connection) ? &peers.at(connection.Id()) : nullptr;
}

bool Server::IsOpen(Connection connection) const {
    const auto found = peers.find(connection.Id());
    return !closed && found != peers.end() && !found->second.dismissed;
}

void Server::Accept(Connection connection, Framing framing) {
    // The client's hello is a plain number cast to `Framing`, so a value other than `Plain` is
    // taken as `Compact` and no third value gets into the table.
    Peer& peer = peers[connection.Id()] = {.connection = connection,
                                           .connectedAt = Clock::RealTime(),
                                           .allowance = kFullAllowance,
                                           .framing = framing == Framing::Plain ? Framing::Plain : Framing::Compact};
    peer.outbox = Outbox(peer.ReadsCompact());
    // The peer is in the table by now, so the manager may already admit or dismiss it from this
    // callback. The `Admit` that follows returns at once in either case.
    manager.OnServerConnect(connection);
    if (connection.IsLocal() || !manager.requireAdmission) Admit(connection);
}

void Server::Admit(Connection connection) {
    Peer* peer = FindOpen(connection);
    if (peer == nullptr || peer->admitted) return;
    // Changes are told from what went out last, which the newcomer's full state has to be, and from nothing before.
    SendChangesFrom(Identity::All().begin());
    for (const auto& [id, identity] : Identity::All()) identity->ForgetPaces();
    SendToRemotes(MessageKind::PacesForgotten, {}, Framing::Compact);
    // Set after the two sends above, which would otherwise reach a newcomer that has none of the
    // objects yet, and before `OnServerAddPlayer`, so that an object spawned there goes to the
    // newcomer through `Spawn`.
    peer->admitted = true;
    for (const auto& [id, identity] : Identity::All()) SendSpawn(*identity, *peer);
    manager.OnServerAddPlayer(connection);
}

void Server::Dismiss(Connection connection, std::uint32_t farewell) {
    Peer* peer = FindOpen(connection);
    if (peer == nullptr) return;
    // The entry stays in `peers`, as a caller may be walking the table or holding a reference to
    // the peer. From here on `FindOpen` no longer returns it.
    peer->dismissed = true;
    peer->farewell = farewell;
}

void Server::Forget(Connection connection) {
    // Erasing first means that nothing below is queued for the peer that left, and that a second
    // call for the same connection returns here without repeating the callbacks.
    if (peers.erase(connection.Id()) == 0) return;
    for (const auto& [id, identity] : Identity::All()) {
        if (identity->owner == connection) identity->Object().Destroy();
    }
    if (connection.IsLocal()) manager.StopClient();
    manager.OnServerDisconnect(connection);
}

// Receiving

void Server::Receive() {
    for (auto& [id, peer] : peers) {
        // A frame of 0.1 seconds gives back 60 messages, up to the full allowance.
        peer.allowance = std::min(peer.allowance + kAllowanceASecond * Clock::RealDelta(), kFullAllowance);
    }
    // `closed` is tested because a handler may close the server, after which there is no transport
    // to poll.
    for (int count = 0; count < kMostEventsAFrame && !closed; ++count) {
        const auto event = transport->Poll();
        if (!event) break;
        // The transport has no id for a peer that never finished connecting.
        if (event->peer == Connection::kLocal) continue;
        const Connection connection(event->peer);
        switch (event->kind) {
            case Transport::Event::Kind::Connected: Accept(connection, Framing{event->hello}); break;
            case Transport::Event::Kind::Received: Handle(connection, event->packet); break;
            case Transport::Event::Kind::Disconnected: Forget(connection); break;
        }
    }
    for (auto& [id, peer] : peers) {
        // A peer that is not admitted in time is only marked here; the next `Send` drops it.
        if (!peer.admitted && Clock::RealTime() - peer.connectedAt > manager.admissionTime) peer.dismissed = true;
    }
}

bool Server::Spend(Peer& peer, float messages) {
    peer.allowance -= messages;
    // The host's own client is let through even when its allowance is below zero.
    if (peer.allowance >= 0 || peer.connection.IsLocal()) return true;
    Log::Warning("Client {} is dropped for flooding the host", peer.connection.Id());
    peer.dismissed = true;
    return false;
}

void Server::Handle(Connection sender, ByteView packet) {
    Peer* peer = FindOpen(sender);
    // The packet is charged by its size before it is read, so one full of unreadable bytes still
    // costs its sender something.
    if (peer == nullptr || !Spend(*peer, static_cast<float>(packet.size()) / kBytesCountedAsAMessage)) return;
    // Peers are erased only by `Forget`, which no handler reaches.
    ForEachMessage(packet, peer->complaints, [this, peer](MessageKind kind, Reader& body) {
        // Tested for each message, because the one before may have dismissed the sender or closed
        // the server. Returning false leaves the rest of the packet unread.
        if (!IsOpen(peer->connection) || !Spend(*peer, 1)) return false;
        HandleMessage(*peer, kind, body);
        return true;
    });
}

void Server::HandleMessage(Peer& sender, MessageKind kind, Reader& body) {
    if (kind == MessageKind::Command) {
        HandleCommand(sender, body);
    } else if (kind == MessageKind::Custom) {
        const auto handler = manager.handlers.find(body.Read<std::uint32_t>());
        if (handler == manager.handlers.end()) throw WireError("the message is unknown");
        // The handler finds the reader just past the message id, at the fields.
        handler->second(sender.connection, body);
    } else if (kind == MessageKind::Call) {
        sender.complaints.Misdirected(kind, body);
    } else {
        throw WireError("a client may not send its kind");
    }
}

void Server::HandleCommand(const Peer& sender, Reader& body) {
    const Ref<Identity> receiver = Identity::Find(body.ReadCompact());
    const RemoteCall& call = ReadCall(body);
    if (call.direction != Direction::ToHost) throw WireError(call.name + " is no command");
    // A client may run commands only on objects it owns. An object that has gone gets the same
    // error, which `ForEachMessage` turns into a dropped message.
    if (!receiver || receiver->owner != sender.connection) throw WireError(call.name + " is not from the owner");
    receiver->Run(call, body);
}

// Sending

void Server::Spawn(SceneObject& object, Origin origin, Connection owner) {
    Identity& identity = Identity::Attach(object, origin);
    if (identity.id != 0) throw std::logic_error(object.name + " is spawned already");
    identity.owner = owner;
    identity.isLocalPlayer = owner.IsLocal();
    // Ids are given out in rising order, and both `SendDueChanges` and the id steps in
    // `SendChangesFrom` depend on that.
    identity.Enter(++lastId);
    // The spawn message carries the full state, so changes noted up to now would only repeat it.
    // Those made in `OnStartServer` come later and are sent as changes.
    identity.ForgetChanges();
    for (auto& [id, peer] : peers) {
        if (peer.admitted) SendSpawn(identity, peer);
    }
    identity.Notify(&Behaviour::OnStartServer);
}

void Server::SendSpawn(const Identity& identity, Peer& receiver) {
    Writer body;
    body.WriteCompact(identity.id);
    // The local client has the object itself, and only needs to hear of it.
    if (!receiver.connection.IsLocal()) {
        // Tells the receiver whether the object is its own, which differs between peers, so a body
        // is built for each of them. `BuildCopy` reads these fields in the same order.
        body.Write(identity.owner == receiver.connection);
        body.WriteFields(identity.origin);
        body.Write(identity.Position());
        body.Write(identity.Rotation());
        identity.WriteFullState(body);
    }
    receiver.outbox.Add(MessageKind::Spawn, body.View());
}

void Server::Despawn(Identity& identity) {
    // Changes that came after the object was gone would find no receiver, so the last ones go
    // ahead of the `Destroy`.
    SendChanges(identity);
    Writer body;
    body.WriteCompact(identity.id);
    SendToRemotes(MessageKind::Destroy, body.View());
}

void Server::SendCall(Identity& identity, const RemoteCall& call, Connection receiver, ByteView arguments) {
    // The method may read fields set just before the call, so those have to arrive first.
    SendChanges(identity);
    bool plainWritten = false;
    for (auto& [id, peer] : peers) {
        // `receiver` counts only for calls that do not go to all.
        const bool addressed = call.direction == Direction::ToAll || peer.connection == receiver;
        if (!peer.admitted || !addressed) continue;
        if (peer.ReadsCompact()) {
            compactCall.Clear();
            // Each compact peer has a book with a history of its own, so the same call may become
            // different bytes for each and is encoded every time.
            peer.calls.Encode(identity.id, call, arguments, compactCall);
            peer.outbox.Add(MessageKind::Call, compactCall.View());
        } else {
            // The plain form is alike for all, so it is written for the first peer that needs it
            // and reused for the others.
            if (!std::exchange(plainWritten, true)) {
                plainCall.Clear();
                EncodeCall(identity, call, arguments, plainCall);
            }
            peer.outbox.Add(MessageKind::Call, plainCall.View());
        }
    }
}

void Server::SendChanges(Identity& identity) {
    if (!identity.HasChanges()) return;
    const bool toPlain = AnyoneReadsPlain();
    compact.Clear();
    plain.Clear();
    compact.WriteCompact(identity.id);
    plain.WriteCompact(identity.id);
    // Both forms come from one call, and the plain one is left out when nobody reads it.
    identity.WriteChanges(compact, toPlain ? &plain : nullptr);
    SendToRemotes(MessageKind::Change, compact.View(), Framing::Compact);
    if (toPlain) SendToRemotes(MessageKind::Change, plain.View(), Framing::Plain);
}

void Server::SendToRemotes(MessageKind kind, ByteView body, std::optional<Framing> framing) {
    for (auto& [id, peer] : peers) {
        // Without a given framing, `value_or` compares the peer's framing with itself, so all
        // admitted remote peers are sent the message.
        if (peer.admitted && !peer.connection.IsLocal() && framing.value_or(peer.framing) == peer.framing) {
            peer.outbox.Add(kind, body);
        }
    }
}

void Server::SendToCompactRemotes(MessageKind kind, ByteView body) {
    const auto receives = [](const Peer& peer) { return peer.admitted && peer.ReadsCompact(); };
    if (std::ranges::none_of(peers, receives, [](const auto& entry) -> const Peer& { return entry.second; })) return;
    const Bytes message = Framed(kind, body);
    // Squeezed once and shared, which is why it goes through `AddFramed` and not through each
    // peer's own run.
    const std::optional<Bytes> squeezed = Squeeze(message);
    for (auto& [id, peer] : peers) {
        if (receives(peer)) peer.outbox.AddFramed(squeezed ? *squeezed : message);
    }
}

bool Server::AnyoneReadsPlain() const {
    return std::ranges::any_of(peers, [](const auto& entry) {
        const Peer& peer = entry.second;
        return peer.admitted && !peer.connection.IsLocal() && peer.framing == Framing::Plain;
    });
}

void Server::SendDueChanges() {
    sinceChanges += Seconds(Clock::RealDelta());
    const bool allDue = sinceChanges >= kChangeInterval;
    // The remainder carries over to keep the average pace: 0.07 seconds leave 0.02. The cap keeps
    // a stall of a second from causing twenty rounds in a row, as it leaves 0.05 and so one extra
    // round.
    if (allDue) sinceChanges = std::min(sinceChanges - kChangeInterval, kChangeInterval);

    const Identity::Table& all = Identity::All();
    // Between rounds only objects spawned since the last call are looked at. With `lastSettledId`
    // at 40 and `lastId` at 42, these are 41 and 42, so what is set right after a spawn need not
    // wait for the interval.
    const auto first = allDue ? all.begin() : all.upper_bound(lastSettledId);
    lastSettledId = lastId;
    SendChangesFrom(first);
}

void Server::SendChangesFrom(Identity::Table::const_iterator first) {
    const bool toPlain = AnyoneReadsPlain();
    batch.Clear();
    batch.Write(frame);
    // The frame byte is always there, so the batch is worth sending only if it grows past this
    // size.
    const std::size_t empty = batch.View().size();
    std::uint32_t previous = 0;
    for (auto entry = first; entry != Identity::All().end(); ++entry) {
        Identity& identity = *entry->second;
        if (!identity.HasChanges()) continue;
        compact.Clear();
        plain.Clear();
        plain.WriteCompact(identity.id);
        identity.WriteChanges(compact, toPlain ? &plain : nullptr, frame);
        // The objects 3, 7 and 12 are written as 3, 4 and 5. Objects without changes are skipped
        // before `previous` moves, so the steps run between those actually written.
        batch.WriteCompact(identity.id - previous);
        batch.WriteCompact(compact.View().size());
        batch.WriteRaw(compact.View());
        previous = identity.id;
        if (toPlain) SendToRemotes(MessageKind::Change, plain.View(), Framing::Plain);
    }
    if (batch.View().size() > empty) SendToCompactRemotes(MessageKind::Changes, batch.View());
}

void Server::Send() {
    SendDueChanges();
    // Collected first and dropped after the loop, since `Forget` erases from the table being
    // walked.
    std::vector<std::pair<Connection, std::uint32_t>> dismissed;
    for (auto& [id, peer] : peers) {
        if (peer.dismissed) dismissed.emplace_back(peer.connection, peer.farewell);
        if (peer.dismissed || peer.connection.IsLocal()) continue;
        for (const Bytes& packet : peer.outbox.Take()) transport->Send(id, packet);
    }
    transport->Flush();
    // Advances once the packets are out, so that all batches queued up to one `Send` carry the
    // same frame number.
    ++frame;
    for (const auto& [connection, farewell] : dismissed) {
        // `Forget` calls into the manager, which may close the server and with it the transport.
        if (closed) return;
        transport->Drop(connection.Id(), farewell);
        Forget(connection);
    }
}

std::vector<Bytes> Server::TakeLocalPackets() {
    // Gives nothing when there is no local client or it has been dismissed.
    Peer* local = FindOpen(Connection(Connection::kLocal));
    return local == nullptr ? std::vector<Bytes>() : local->outbox.Take();
}

}  // namespace net

#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "net/identity.h"
#include "net/session/messages.h"
#include "net/transport.h"

namespace net {

class Manager;

/// The authoritative end of a session: it keeps the clients, sends them the objects and takes their commands.
class Server {
public:
    static Server* Current();

    Server(Manager& manager, std::unique_ptr<Transport> transport);

    void Receive();
    void Handle(Connection sender, ByteView packet);
    void Send();
    std::vector<Bytes> TakeLocalPackets();
    /// Tells each remote client `farewell` as it goes.
    void Close(std::uint32_t farewell);
    /// See `Manager::WakeOnArrivals`.
    void WakeOnArrivals(bool wakes);

    void Accept(Connection connection, Framing framing = Framing::Compact);
    void Admit(Connection connection);
    bool IsOpen(Connection connection) const;
    /// Marks the client to be dropped by the next `Send`, which tells it `farewell`.
    void Dismiss(Connection connection, std::uint32_t farewell = 0);

    void Spawn(SceneObject& object, Origin origin, Connection owner);
    void Despawn(Identity& identity);
    void SendCall(Identity& identity, const RemoteCall& call, Connection receiver, ByteView arguments);

private:
    struct Peer {
        Connection connection;
        std::chrono::microseconds connectedAt;
        /// How many more messages the client may send before it counts as flooding.
        float allowance;
        Framing framing = Framing::Compact;
        bool admitted = false;
        bool dismissed = false;
        std::uint32_t farewell = 0;
        Outbox outbox;
        Complaints complaints;
        CallBook calls;

        /// A remote client in the compact framing, which is also sent its messages squeezed.
        bool ReadsCompact() const { return framing == Framing::Compact && !connection.IsLocal(); }
    };

    Peer* FindOpen(Connection connection);
    void Forget(Connection connection);
    bool Spend(Peer& peer, float messages);
    void HandleMessage(Peer& sender, MessageKind kind, Reader& body);
    void HandleCommand(const Peer& sender, Reader& body);

    static void SendSpawn(const Identity& identity, Peer& receiver);
    void SendChanges(Identity& identity);
    /// The changes of the objects from `first` on: in one message to each client that reads compact framing.
    void SendChangesFrom(Identity::Table::const_iterator first);
    void SendDueChanges();
    /// To the admitted remote clients, or only to those of one framing.
    void SendToRemotes(MessageKind kind, ByteView body, std::optional<Framing> framing = {});
    /// Squeezed once for all the admitted remote clients in the compact framing.
    void SendToCompactRemotes(MessageKind kind, ByteView body);
    bool AnyoneReadsPlain() const;

    Manager& manager;
    std::unique_ptr<Transport> transport;
    std::map<int, Peer> peers;
    bool wakesOnArrivals = false;
    std::uint32_t lastId = 0;
    /// The highest id that was given out before this frame.
    std::uint32_t lastSettledId = 0;
    Seconds sinceChanges{};
    /// This frame's number, modulo 256, which goes with its changes.
    std::uint8_t frame = 0;
    Writer compact;
    Writer plain;
    Writer batch;
    /// A call's body for one client, and for all that read the plain framing; kept, like the others, with their
    /// memory from call to call.
    Writer compactCall;
    Writer plainCall;
    bool closed = false;
};

}  // namespace net

#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "net/identity.h"
#include "net/session/messages.h"
#include "net/transport.h"

namespace net {

/// The following end of a session: it builds the host's objects, applies their changes and runs their calls.
class Client {
public:
    static Client* Current();

    /// Without a transport it is the host's own client, and the manager carries its packets.
    Client(std::unique_ptr<Transport> transport, Framing framing);

    bool IsConnected() const { return isLocal || host != 0; }
    /// What the host said as it left, once `Receive` has found the connection ended.
    std::optional<std::uint32_t> Farewell() const { return farewell; }
    std::uint64_t BytesReceived() const { return transport ? transport->BytesReceived() : 0; }

    /// False when the connection has ended.
    bool Receive();
    void Handle(ByteView packet);
    void SendCommand(const Identity& identity, const RemoteCall& call, ByteView arguments);
    void Send();
    void Close();

    Outbox outbox;

    /// For tests that compare what two clients were told: sees each spawn, change, call and destroy that this client
    /// applies, with the object's id and a plain byte form of what it brought. That is the full state of a spawn, the
    /// behaviour and field indices and the values of a change, and a call's id and arguments. Also sees each squeezed
    /// run of messages as it is opened, with id 0 and the messages.
    static inline std::function<void(MessageKind, std::uint32_t id, ByteView)> watch;

private:
    void HandleSqueezed(Reader& body);
    void HandleMessage(MessageKind kind, Reader& body);
    void HandleSpawn(Reader& body) const;
    void HandleChanges(Reader& body);
    void HandleBookedCall(std::uint32_t id, Reader& body);
    void RunCall(Identity& receiver, const RemoteCall& call, ByteView arguments) const;
    void ReadChanges(Identity& receiver, Reader& changes, ChangeFrame frame = {}) const;

    std::unique_ptr<Transport> transport;
    const bool isLocal;
    /// What it asked the host for.
    const Framing framing;
    Transport::PeerId host = 0;
    std::optional<std::uint32_t> farewell;
    Complaints complaints;
    /// For calls in the compact framing from a remote host.
    CallBook calls;
    bool closed = false;
};

}  // namespace net

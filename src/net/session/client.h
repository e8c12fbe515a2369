#pragma once

#include <memory>

#include "net/identity.h"
#include "net/session/messages.h"
#include "net/transport.h"

namespace net {

/// The following end of a session: it builds the host's objects, applies their changes and runs their calls.
class Client {
public:
    static Client* Current();

    /// Without a transport it is the host's own client, and the manager carries its packets.
    explicit Client(std::unique_ptr<Transport> transport);

    bool IsConnected() const { return isLocal || host != 0; }
    std::uint64_t BytesReceived() const { return transport ? transport->BytesReceived() : 0; }

    /// False when the connection has ended.
    bool Receive();
    void Handle(ByteView packet);
    void SendCommand(const Identity& identity, const RemoteCall& call, ByteView arguments);
    void Send();
    void Close();

    Outbox outbox;

private:
    void HandleMessage(MessageKind kind, Reader& body);
    void HandleSpawn(Reader& body) const;

    std::unique_ptr<Transport> transport;
    const bool isLocal;
    Transport::PeerId host = 0;
    Complaints complaints;
    bool closed = false;
};

}  // namespace net

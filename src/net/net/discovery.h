#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "net/codec.h"
#include "net/datagram_socket.h"

namespace net {

/// The UDP work of finding hosts on the local network. Each datagram is the handshake number and a record.
class DiscoveryBase : public Component {
public:
    DiscoveryBase();

    /// Datagrams with another number are ignored. This one spells "CORDON01".
    std::uint64_t handshake = 0x434F52444F4E3031;
    /// At first the settings "network.discovery_port" and "network.broadcast_address".
    int broadcastPort;
    std::string broadcastAddress;
    Seconds interval = 3s;
    bool repeatRequests = true;

    /// Answers requests from now on. Logs a warning when the port is taken, as by a second host on this machine.
    void Advertise();
    /// Sends a request at once, and then at each interval.
    void StartDiscovery();
    /// Ends both advertising and searching.
    void StopDiscovery();

    bool IsSearching() const { return searching != nullptr; }

protected:
    void OnFrame() override;
    void Answer(const EndPoint& asker, ByteView record) const;

private:
    virtual void WriteRequest(Writer& writer) = 0;
    virtual void ReadRequest(Reader& reader, const EndPoint& sender) = 0;
    virtual void ReadResponse(Reader& reader, const EndPoint& sender) = 0;

    void Broadcast();
    void Drain(const std::unique_ptr<DatagramSocket>& socket, void (DiscoveryBase::*read)(Reader&, const EndPoint&));

    std::unique_ptr<DatagramSocket> advertising;
    std::unique_ptr<DatagramSocket> searching;
};

/// Discovery with a game's own two records. A datagram whose record is null or malformed is ignored.
template <Record Request, Record Response>
class Discovery : public DiscoveryBase {
protected:
    virtual Request GetRequest() = 0;
    virtual Response ProcessRequest(const Request& request, const EndPoint& sender) = 0;
    virtual void ProcessResponse(const Response& response, const EndPoint& sender) = 0;

    virtual void ProcessClientRequest(const Request& request, const EndPoint& sender) {
        Writer writer;
        writer.Write(ProcessRequest(request, sender));
        Answer(sender, writer.View());
    }

private:
    void WriteRequest(Writer& writer) final { writer.Write(GetRequest()); }
    void ReadRequest(Reader& reader, const EndPoint& sender) final {
        ProcessClientRequest(reader.Read<Request>(), sender);
    }
    void ReadResponse(Reader& reader, const EndPoint& sender) final {
        ProcessResponse(reader.Read<Response>(), sender);
    }
};

}  // namespace net

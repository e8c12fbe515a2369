#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/codec.h"

namespace net {

constexpr int kHighestPort = 65535;

/// An IPv4 address in dotted form, and a port.
struct EndPoint {
    std::string address;
    int port = 0;

    bool operator==(const EndPoint&) const = default;
};

/// A UDP socket that may broadcast and never blocks.
class DatagramSocket {
public:
    struct Datagram {
        EndPoint sender;
        Bytes bytes;
    };

    /// Nothing when the port cannot be opened. Port 0 takes any free one.
    static std::unique_ptr<DatagramSocket> Open(int port);

    explicit DatagramSocket(int openHandle) : handle(openHandle) {}
    ~DatagramSocket();
    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;

    /// False when the datagram could not leave this machine.
    bool Send(const EndPoint& target, ByteView bytes) const;
    std::optional<Datagram> Receive() const;
    int Port() const;

private:
    int handle;
};

}  // namespace net

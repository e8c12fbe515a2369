/*
 * Wraps IPv4 UDP system calls in an object that owns its descriptor from `Open` to the destructor.
 * `Send` and `Receive` translate between `EndPoint`, with dotted text and a host-order port, and
 * `sockaddr_in`, which holds both in network order.
 */
#include "net/datagram_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace net {
namespace {

// `recvfrom` cuts a longer datagram to this size and drops the rest without an error.
constexpr std::size_t kMaxDatagramBytes = 4096;

// The zeroed `sin_addr` is INADDR_ANY, so `Open` binds to every interface; `Send` then fills in a
// real address.
sockaddr_in AnyAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

std::unique_ptr<DatagramSocket> DatagramSocket::Open(int port) {
    const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (handle < 0) return nullptr;
    // Owned from here on, so that a failed `bind` closes the handle on return.
    auto opened = std::make_unique<DatagramSocket>(handle);
    const int on = 1;
    setsockopt(handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    sockaddr_in address = AnyAddress(port);
    if (bind(handle, Generic(address), sizeof address) != 0) return nullptr;
    return opened;
}

DatagramSocket::~DatagramSocket() { close(handle); }

bool DatagramSocket::Send(const EndPoint& target, ByteView bytes) const {
    sockaddr_in address = AnyAddress(target.port);
    // `inet_pton` takes numeric addresses only: for a host name it returns 0, and nothing is sent.
    return inet_pton(AF_INET, target.address.c_str(), &address.sin_addr) == 1 &&
           sendto(handle, bytes.data(), bytes.size(), 0, Generic(address), sizeof address) >= 0;
}

std::optional<DatagramSocket::Datagram> DatagramSocket::Receive() const {
    std::array<std::uint8_t, kMaxDatagramBytes> buffer;
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size = recvfrom(handle, buffer.data(), buffer.size(), 0, Generic(sender), &senderSize);
    // An empty queue ends here too, as the socket does not block. An empty datagram has size 0 and
    // is still returned.
    if (size < 0) return std::nullopt;
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &sender.sin_addr, text.data(), text.size());
    return Datagram{{text.data(), ntohs(sender.sin_port)}, Bytes(buffer.begin(), buffer.begin() + size)};
}

// Asks the system, so a socket opened on port 0 reports the port it was given.
int DatagramSocket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(handle, Generic(address), &size);
    return ntohs(address.sin_port);
}

}  // namespace net

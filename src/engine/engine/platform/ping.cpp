/*
 * Looks up the host on a detached thread, tries an echo and then a connection on the first address
 * found, and leaves the outcome in an atomic number. The thread shares ownership of that number,
 * so the `Ping` may be destroyed while the measurement still runs.
 */
#include "engine/platform/ping.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using std::chrono::milliseconds;

constexpr timeval kEchoTimeout{.tv_sec = 1};
constexpr timeval kConnectTimeout{.tv_sec = 4};

struct Socket {
    // When no socket can be had the handle is -1; the calls on it then fail, and `Echo` or
    // `Connect` returns false.
    Socket(int type, int protocol, timeval timeout) : handle(socket(AF_INET, type | SOCK_CLOEXEC, protocol)) {
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        // On Linux the send timeout also bounds `connect`, which would otherwise wait for the
        // system's much longer limit.
        setsockopt(handle, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    }
    Socket(const Socket&) = delete;
    ~Socket() {
        if (handle >= 0) close(handle);
    }

    const int handle;
};

bool Echo(const addrinfo& address) {
    const Socket icmp(SOCK_DGRAM, IPPROTO_ICMP, kEchoTimeout);
    // The rest stays zero: for this kind of socket the kernel fills in the identifier and the
    // checksum.
    icmphdr packet{.type = ICMP_ECHO};
    return sendto(icmp.handle, &packet, sizeof packet, 0, address.ai_addr, address.ai_addrlen) > 0 &&
           recv(icmp.handle, &packet, sizeof packet, 0) > 0 && packet.type == ICMP_ECHOREPLY;
}

bool Connect(const addrinfo& address) {
    const Socket tcp(SOCK_STREAM, 0, kConnectTimeout);
    return connect(tcp.handle, address.ai_addr, address.ai_addrlen) == 0;
}

std::optional<milliseconds> Measure(const std::string& host, int port) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    for (const auto reach : {Echo, Connect}) {
        // Started anew for each way, so neither the look-up nor an echo that waited its second in
        // vain counts in the connection's time.
        const auto start = std::chrono::steady_clock::now();
        if (reach(*address)) return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    }
    return std::nullopt;
}

}  // namespace

Ping::Ping(std::string host, int port) : result(std::make_shared<std::atomic<int>>(kPending)) {
    // Detached, because a name look-up cannot be interrupted and must not hold up a scene change.
    std::thread([host = std::move(host), port, result = result] {
        const auto time = Measure(host, port);
        *result = time ? static_cast<int>(time->count()) : kFailed;
    }).detach();
}

std::optional<milliseconds> Ping::Time() const {
    const int time = *result;
    // Both markers, pending and failed, are negative; a time of 0 ms is a valid result.
    return time >= 0 ? std::optional(milliseconds(time)) : std::nullopt;
}

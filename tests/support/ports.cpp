#include "support/ports.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Below the range from which the system picks the ports of outgoing connections.
constexpr int kLowestPort = 12000;
constexpr int kPortCount = 20000;

/// Claims the number among all tests by binding an abstract socket, which stays open until the process ends.
bool Claim(int port) {
    sockaddr_un address{.sun_family = AF_UNIX};
    fmt::format_to(address.sun_path + 1, "cordon-test-port-{}", port);
    const int claim = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (bind(claim, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
    close(claim);
    return false;
}

bool CanBind(int port, int type) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int probe = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return bound;
}

}  // namespace

int FreePort(int count) {
    static int next = getpid() % 400 * 50;
    int run = 0;
    for (int tried = 0; tried < kPortCount; ++tried) {
        const int port = kLowestPort + next++ % kPortCount;
        if (port == kLowestPort) run = 0;
        run = Claim(port) && CanBind(port, SOCK_STREAM) && CanBind(port, SOCK_DGRAM) ? run + 1 : 0;
        if (run == count) return port - count + 1;
    }
    throw std::runtime_error("No free port is left");
}

#pragma once

#include "framework/core/connection_to_master.h"

// Two programs that try the transport with bare frames: the server counts, and the client logs what it hears.

/// What both read from the command line: "-port", "-useWs" and "-useArena".
class SocketTestProgram : public Component {
public:
    int Port = 777;
    /// WebSockets are the only transport, so they are used whatever this says.
    bool UseWs = true;

protected:
    static constexpr std::int16_t kOpCode = 0;

    void ReadSharedArguments();
};

/// Also reads "-startClient" and "-serverIp".
class SocketTestClient : public SocketTestProgram {
public:
    std::string ServerIp = Lattice::kLoopbackAddress;
    bool AutoStart = true;

private:
    void OnStart() override;

    std::unique_ptr<Lattice::IClientSocket> socket;
};

/// Also reads "-startServer" and "-sendMessages".
class SocketTestServer : public SocketTestProgram {
public:
    bool StartServer = false;
    bool SendMessages = false;

private:
    void OnStart() override;
    void SendNextMessage();

    std::unique_ptr<Lattice::IServerSocket> socket;
    std::vector<Ref<Lattice::IPeer>> peers;
    int messagesSent = 0;
};

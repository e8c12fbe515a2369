/*
 * Runs a bare server and a bare client on the transport. Both settle the shared arguments first,
 * because the port must be known before `Listen` or `Connect`. The server keeps a list of
 * connected peers and, if told to, sends each of them a numbered text once a second; the client
 * logs what arrives under the shared op code.
 */
#include "samples/sockets/socket_test_programs.h"

#include "framework/core/text_rules.h"

using namespace Lattice;

void SocketTestProgram::ReadSharedArguments() {
    const auto& args = Nexa::Args();
    // "-useArena" wins over both the field and "-useWs".
    UseWs = (UseWs || args.IsProvided("-useWs")) && !args.IsProvided("-useArena");
    // A "-port" whose value is missing or does not parse gives -1 instead of keeping the default,
    // so "-port abc" does not quietly use 777.
    if (args.IsProvided("-port")) Port = TextRules::ParseInt(args.ExtractValue("-port").value_or("")).value_or(-1);
}

void SocketTestClient::OnStart() {
    ReadSharedArguments();
    ServerIp = Nexa::Args().ExtractValue("-serverIp").value_or(ServerIp);
    if (!AutoStart && !Nexa::Args().IsProvided("-startClient")) return;

    socket = Nexa::Create::ClientSocket();
    socket->Connected.Add([] { Log::Info("Client: Connected"); });
    socket->Disconnected.Add([] { Log::Info("Client: Disconnected"); });
    socket->SetHandler(
        kOpCode, [](const IncommingMessage& message) { Log::Info("Client: Got message {}", message.AsString()); });
    Log::Info("Client: Trying to connect to {}:{}", ServerIp, Port);
    socket->Connect(ServerIp, Port);
}

void SocketTestServer::OnStart() {
    ReadSharedArguments();
    if (!StartServer && !Nexa::Args().IsProvided("-startServer")) return;

    socket = Nexa::Create::ServerSocket();
    socket->Connected.Add([this](IPeer& peer) {
        peers.emplace_back(peer);
        Log::Info("Server: client connected, Id: {}", peer.Id());
    });
    socket->Disconnected.Add([this](IPeer& peer) {
        std::erase(peers, &peer);
        Log::Info("Server: client disconnected, Id: {}", peer.Id());
    });
    socket->Listen(Port);
    Log::Info("Server: listening on port {}", Port);
    if (SendMessages || Nexa::Args().IsProvided("-sendMessages")) Every<&SocketTestServer::SendNextMessage>(1s, 1s);
}

void SocketTestServer::SendNextMessage() {
    if (peers.empty()) return;
    // The number counts rounds, not deliveries: two clients both get "Message 1", and one that
    // joins later starts at the current number.
    const auto text = fmt::format("Message {}", ++messagesSent);
    Log::Info("Server: Sending message \"{}\" to {} client(s)", text, peers.size());
    for (const auto& peer : peers) peer->SendMessage(kOpCode, text);
}

/*
 * Runs the WebSocket transport over real loopback sockets and, on top of it, the component that
 * keeps a connection to the master server. The first fixture writes connects, message texts and
 * disconnects into one list, so that a test can compare their order. The second puts the component
 * into a scene and lets it dial, while each test decides when a server listens and how it answers.
 * Time limits are checked by advancing to just before and then just past them.
 */
#include <netinet/in.h>
#include <unistd.h>

#include "engine/platform/application.h"
#include "framework/core/connection_to_master.h"
#include "framework/core/transport/client_socket_ws.h"
#include "framework/core/transport/server_socket_ws.h"
#include "support/master_test.h"

using namespace Lattice;
using testing::ElementsAre;

namespace {

class Transport : public EngineTest {
protected:
    void SetUp() override {
        Nexa::Args();
        // Handlers are added before Listen, and the message handler inside Connected, so that a
        // connection's first frame can't arrive before something records it.
        server.Connected.Add([this](IPeer& connected) {
            peer = connected;
            heard.emplace_back("connect");
            connected.MessageReceived.Add([this](const IncommingMessage& message) {
                received.push_back(message), heard.push_back(message.AsString());
            });
        });
        server.Disconnected.Add([this](IPeer&) { heard.emplace_back("disconnect"); });
        server.Listen(port);
    }
    void ConnectClient() {
        client.Connect("127.0.0.1", port);
        // The client may count itself connected before the server has announced the peer, and
        // tests use both straight afterwards.
        ASSERT_TRUE(WaitFor([this] { return client.IsConnected() && peer; }));
    }

    const int port = FreePort();
    ServerSocketWs server{{.handshakeTimeout = 20s}};
    ClientSocketWs client;
    Ref<IPeer> peer;
    std::vector<std::string> heard;
    std::vector<IncommingMessage> received;
};

TEST_F(Transport, EveryFrameArrivesBetweenConnectAndDisconnect) {
    client.Connect("localhost", port);
    // Sent while the connection is still being made: the frame is kept and delivered after the
    // connect.
    client.SendMessage(1, "early");
    ASSERT_TRUE(WaitFor([&] { return client.IsConnected(); }));
    client.SendMessage(1, "last");
    client.Disconnect();
    ASSERT_TRUE(WaitFor([&] { return heard.size() == 4; }));
    EXPECT_THAT(heard, ElementsAre("connect", "early", "last", "disconnect"));
    // The stored messages refer to their peer, so they must go before the peer can count as
    // released.
    received.clear();
    EXPECT_FALSE(peer) << "a peer that is gone is released";
    EXPECT_EQ(server.GetServiceAmount(), 0);
}

TEST_F(Transport, AConnectionThatNeverShakesHandsIsClosed) {
    const int impatientPort = FreePort();
    ServerSocketWs impatient({.handshakeTimeout = 50ms});
    impatient.Listen(impatientPort);

    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(impatientPort)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    char byte = 0;
    // recv gives 0 once the other end has closed. While the connection is open and quiet,
    // MSG_DONTWAIT makes it return -1, and the wait goes on.
    EXPECT_TRUE(WaitFor([&] { return recv(silent, &byte, 1, MSG_DONTWAIT) == 0; }));
    close(silent);
}

TEST_F(Transport, OnlyPlainWebSocketAddressesAreDialled) {
    EXPECT_THAT([] { WebSocketPump().Connect("http://localhost:1/w"); },
                testing::ThrowsMessage<std::invalid_argument>("Unsupported protocol: http"));
    EXPECT_THROW(WebSocketPump().Connect("wss://localhost:1/w"), std::invalid_argument) << "never in the clear instead";
}

TEST_F(Transport, ANewConnectionHoldsItsMessagesForAFifthOfASecond) {
    ConnectClient();
    client.SendMessage(1, "held");
    // Leaves 0.06 s to spare, because part of the hold may have passed while ConnectClient was
    // still waiting.
    Advance(0.14s);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(WaitFor([&] { return !received.empty(); }));
}

TEST_F(Transport, ARequestHasExactlyOneOutcome) {
    std::vector<std::string> outcomes;
    const auto note = [&](ResponseStatus, const IncommingMessage& reply) { outcomes.push_back(Summary(reply)); };
    // Without a Connect before it the request fails at once: the callback gets NotConnected and -1
    // is returned in place of an id.
    EXPECT_EQ(client.SendMessage(1, note), -1);
    ConnectClient();
    EXPECT_EQ(client.SendMessage(1, "answered", note), 1);
    ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
    received[0].Respond("yes", ResponseStatus::Success);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }));

    // With a limit of 5 s nothing has happened at 4.9 s, and the timeout has come by 6.1 s. The
    // answer after that is dropped, and 61 s more show that no request gets a second outcome.
    client.SendMessage(1, "ignored", note, 5s);
    Advance(4.9s);
    EXPECT_EQ(outcomes.size(), 2u);
    Advance(1.2s);
    ASSERT_TRUE(WaitFor([&] { return received.size() == 2; }));
    received[1].Respond("too late", ResponseStatus::Success);
    Advance(61s);
    EXPECT_THAT(outcomes, ElementsAre("NotConnected", "Success: yes", "Timeout: Time out"));
}

TEST_F(Transport, ARequestToAPeerThatLeftStillTimesOut) {
    ConnectClient();
    // Gives no answer. With no handler at all the client would reply with an error, and the
    // timeout would not be what ends the request.
    client.SetHandler(1, [](const IncommingMessage&) {});
    std::string outcome;
    peer->SendMessage(1, [&](ResponseStatus, const IncommingMessage& reply) { outcome = Summary(reply); });
    client.Disconnect();
    Advance(62s);
    EXPECT_EQ(outcome, "Timeout: Time out");
    EXPECT_FALSE(peer);
}

TEST_F(Transport, AClientAnswersErrorForAMissingOrFailingHandler) {
    ExpectError("Connection is missing a handler. OpCode: 7");
    ExpectError("Failed to handle a message. OpCode: 8");
    AllowError("End of stream");
    ConnectClient();
    // The request has no payload, so AsInt finds nothing to read and throws, which the client
    // turns into an Error reply.
    client.SetHandler(8, [](const IncommingMessage& message) { message.AsInt(); });
    int errors = 0;
    for (const int opCode : {7, 8})
        peer->SendMessage(opCode,
                          [&](ResponseStatus status, const auto&) { errors += status == ResponseStatus::Error; });
    EXPECT_TRUE(WaitFor([&] { return errors == 2; }));
}

TEST_F(Transport, AWaitForTheConnectionEndsOnceWhicheverComesFirst) {
    std::vector<std::string> calls;
    const auto note = [&](IClientSocket& socket) { calls.push_back(socket.IsConnected() ? "connected" : "not"); };
    ClientSocketWs elsewhere;
    // Nothing listens on this port, so the wait below can end only by its limit of 3 s.
    elsewhere.Connect("127.0.0.1", FreePort());
    AllowError("Could not connect");
    elsewhere.WaitConnection(note, 3s);
    client.Connect("127.0.0.1", port);
    client.WaitConnection(note, 3s);
    ASSERT_TRUE(WaitFor([&] { return !calls.empty(); }));
    EXPECT_THAT(calls, ElementsAre("connected"));
    // Passes both limits: the unconnected socket reports "not", while the client's wait, already
    // over, stays silent. The wait after it calls back at once, as the client is connected.
    Advance(3.1s);
    client.WaitConnection(note, 3s);
    EXPECT_THAT(calls, ElementsAre("connected", "not", "connected"));
}

TEST_F(Transport, ARetryClosesTheAttemptBeforeIt) {
    // The pauses grow from 0 to 4 frames, so that each new Connect may meet the attempt before it
    // at another stage.
    for (int attempt = 0; attempt < 5; ++attempt) {
        client.Connect("127.0.0.1", port);
        Advance(kTestFrame * attempt);
    }
    EXPECT_TRUE(WaitFor([&] { return client.IsConnected() && server.GetServiceAmount() == 1; }));
}

class Connecting : public EngineTest {
protected:
    ConnectionToMaster& AddConnection() {
        Ref<ConnectionToMaster> connection;
        Scene::Build([&] {
            connection = Scene::Create("ConnectionToMaster").Add<ConnectionToMaster>();
            connection->ServerPort = port;
            connection->ConnectOnStart = connection->CheckConnection = true;
        });
        return *connection;
    }
    const int port = FreePort();
};

TEST_F(Connecting, BacksOffUpToFourSecondsAndRecovers) {
    ExpectError("Could not connect to ws://127.0.0.1");
    auto& connection = AddConnection();
    std::vector<float> attempts;
    // A changed peer marks an attempt. Holding the last one keeps it from being freed, so that a
    // new peer can't turn up at the same address and pass for the old.
    std::shared_ptr<IPeer> lastPeer;
    for (const float start = Clock::Now(); Clock::Now() - start < 12.5f; StepFrame()) {
        if (std::exchange(lastPeer, Nexa::Connection().Peer()) != Nexa::Connection().Peer())
            attempts.push_back(Clock::Now() - start);
    }
    // The gaps double from 0.5 s up to 4 s and then stay there: 0.5, 1, 2, 4, 4.
    EXPECT_THAT(attempts, testing::Pointwise(testing::FloatNear(0.25f), {0.2f, 0.7f, 1.7f, 3.7f, 7.7f, 11.7f}));

    ServerSocketWs server;
    server.Listen(port);
    EXPECT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
    EXPECT_EQ(connection.TimeToConnect, 0.5s);
}

TEST_F(Connecting, TheWatchdogQuitsAfterFifteenSecondsAndLeavesTheLastWarnings) {
    std::filesystem::current_path(folder);
    ServerSocketWs server;
    server.Listen(port);
    AddConnection();
    ASSERT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
    // Keeps the component from dialling again, so that the connection stays down until the
    // watchdog acts.
    ConnectionToMaster::Instance()->StopConnecting();
    for (int line = 0; line < 150; ++line) Log::Warning("line {}", line);
    Nexa::Connection().Disconnect();

    Advance(14.5s);
    EXPECT_FALSE(Application::IsQuitting());
    Advance(0.6s);
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THAT(Files::Read("DisconnectedLog.txt").value(),
                testing::AllOf(testing::StartsWith("line 50\n"), testing::EndsWith("line 149\n")));
}

TEST_F(Connecting, SixtyFailedChecksInARowQuitButOneGoodCheckStartsAfresh) {
    std::filesystem::current_path(folder);
    ServerSocketWs server;
    std::string answer = "Busy";
    server.Connected.Add([&](IPeer& peer) {
        peer.MessageReceived.Add([&](const IncommingMessage& message) { message.Respond(answer); });
    });
    server.Listen(port);
    auto& connection = AddConnection();
    ASSERT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
    Log::Warning("a warning to keep");
    // Waits for the counter to move either way: up for a bad answer, to 0 for "Success". A good
    // answer at 0 would change nothing and the wait would fail, so it is used only after failures.
    const auto checkOnce = [&] {
        const int before = connection.CheckConnectionTimeOut;
        Advance(1s);
        return WaitFor([&] { return connection.CheckConnectionTimeOut != before; });
    };
    for (int check = 0; check < 59; ++check) ASSERT_TRUE(checkOnce()) << check;
    answer = "Success";
    ASSERT_TRUE(checkOnce());
    EXPECT_EQ(connection.CheckConnectionTimeOut, 0);

    // These 59 failures follow 59 earlier ones, but the success between them cleared the count, so
    // only the next failure is the 60th in a row.
    answer = "Busy";
    for (int check = 0; check < 59; ++check) ASSERT_TRUE(checkOnce()) << check;
    EXPECT_FALSE(Application::IsQuitting());
    ASSERT_TRUE(checkOnce());
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THAT(Files::Read("TimeoutLog.txt").value(), testing::HasSubstr("a warning to keep\n"));
}

}  // namespace

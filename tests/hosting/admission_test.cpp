/*
 * Checks how a game room admits players who bring an access token from the master. Master, room
 * and guests live in one process: a guest asks the master for a token, and a bare connection then
 * shows it to the room's own port. The two are separate on purpose, so a test can show a token
 * twice, from elsewhere, after its guest has left, or not at all. Seats are counted by the master
 * and players by the room, and both must come back to zero.
 */
#include "engine/platform/application.h"
#include "hosting/arena_game_room.h"
#include "net/behaviour.h"
#include "net/session/messages.h"
#include "net/transport.h"
#include "support/master_test.h"

namespace {

using Lattice::Nexa;

class RoomManager : public net::Manager {
    // The room is looked up at the time of the call, since the fixture adds it to the object after
    // this manager.
    void OnStartServer() override { Object().Get<ArenaGameRoom>()->StartServer(); }
    void OnServerDisconnect(net::Connection connection) override {
        Object().Get<ArenaGameRoom>()->ClientDisconnected(connection);
    }
};

/// A bare connection to the game server, which sends what it likes.
class Visitor {
public:
    explicit Visitor(int port) : transport(net::Transport::Connect("127.0.0.1", port)) {
        // The server's peer number stays 0 until the Connected event brings it, and Show needs it
        // to send.
        EXPECT_TRUE(WaitFor([this] { return Poll(), server != 0; }));
    }

    void Show(const std::string& token) {
        // Built by hand, with the hash of the message type before the token, because no client
        // session runs here.
        net::Writer message;
        message.Write(net::StableHash(typeid(ArenaGameRoom::MessageToken).name()));
        message.Write(token);
        net::Outbox outbox;
        outbox.Add(net::MessageKind::Custom, message.View());
        transport->Send(server, outbox.Take().front());
        transport->Flush();
    }

    /// Waits until it is either sent the match's state or dropped.
    bool GetsIn() {
        // The first message received counts as the match's state, so this relies on the room
        // sending nothing to a visitor not yet admitted.
        EXPECT_TRUE(WaitFor([this] { return Poll(), hasState || dropped; }));
        return hasState;
    }

private:
    void Poll() {
        using Kind = net::Transport::Event::Kind;
        while (const auto event = transport->Poll()) {
            if (event->kind == Kind::Connected) server = event->peer;
            hasState = hasState || event->kind == Kind::Received;
            dropped = dropped || event->kind == Kind::Disconnected;
        }
    }

    std::unique_ptr<net::Transport> transport;
    int server = 0;
    bool hasState = false;
    bool dropped = false;
};

/// A room of two seats in this process, registered with the master.
class Admission : public MasterTest {
protected:
    Admission() {
        // The order matters: the room registers with the master once hosting starts, so the
        // connection must stand before StartHost. The last wait is for the room's number, which
        // Ask needs.
        StartMaster();
        Scene::Build([this] {
            SceneObject& network = Scene::Create("Network");
            manager = network.Add<RoomManager>();
            manager->port = roomPort;
            manager->playerTemplate =
                net::Spawnable({"Player", [](SceneObject& object) { object.Add<net::Behaviour>(); }});
            room = network.Add<ArenaGameRoom>();
            room->MaxPlayers = 2;
            room->Password = "secret";
        });
        Nexa::Connect("127.0.0.1", port);
        EXPECT_TRUE(WaitFor([] { return Nexa::Connection().IsConnected(); }));
        manager->StartHost();
        EXPECT_TRUE(WaitFor([this] { return room->IsRoomRegistered; }));
    }

    std::optional<Lattice::RoomAccessPacket> Ask(const std::string& password = "secret") {
        guest = &Connect();
        guestName = guest->LogInAsGuest();
        const auto outcome = guest->GetAccess(room->Controller->RoomId, password);
        refusal = outcome.error;
        return outcome.value;
    }
    // Asks through the latest guest, so Ask must have run before.
    int SeatsTaken() { return guest->FindGames().at(0).OnlinePlayers; }

    const int roomPort = FreePort();
    Ref<net::Manager> manager;
    Ref<ArenaGameRoom> room;
    // Of the guest who asked last.
    MasterPeer* guest = nullptr;
    std::string guestName;
    std::string refusal;
};

TEST_F(Admission, ATokenLetsOnePlayerInOnce) {
    const std::string token = Ask().value().Token;
    std::optional<Visitor> owner(roomPort);
    owner->Show(token);
    // The same connection may repeat its token without being dropped. Below, another connection
    // with that token is refused.
    owner->Show(token);
    EXPECT_TRUE(owner->GetsIn());
    EXPECT_NE(room->GetPlayer(guestName), nullptr);

    ExpectError("Failed to confirm access token:");
    Visitor thief(roomPort);
    thief.Show(token);
    EXPECT_FALSE(thief.GetsIn());
    EXPECT_EQ(room->GetPlayers().size(), 1U);
    EXPECT_EQ(SeatsTaken(), 1);

    // Hanging up must free the seat at the master as well as remove the player from the room.
    owner.reset();
    EXPECT_TRUE(WaitFor([this] { return SeatsTaken() == 0; }));
    EXPECT_TRUE(room->GetPlayers().empty());
}

TEST_F(Admission, AWrongPasswordAFullRoomAndNoTokenAreRefused) {
    EXPECT_FALSE(Ask("guess"));
    EXPECT_TRUE(Ask());
    // A seat is taken when the token is granted, not when the player arrives. The wrong password
    // took none, so two grants fill the room and the third request is refused.
    EXPECT_TRUE(Ask());
    EXPECT_FALSE(Ask());
    EXPECT_THAT(refusal, testing::HasSubstr("full"));

    // Shortened so that a visitor who shows no token is dropped while GetsIn is still waiting.
    manager->admissionTime = 1s;
    EXPECT_FALSE(Visitor(roomPort).GetsIn());
}

TEST_F(Admission, WhoeverIsLostOnTheWayInLeavesNoGhost) {
    // One hangs up behind its token; the other's account is gone before it is looked up.
    const std::string hasty = Ask().value().Token;
    {
        Visitor visitor(roomPort);
        visitor.Show(hasty);
        // One frame lets the token set off before the visitor is destroyed and its connection
        // closes.
        StepFrame();
    }
    AllowError("Failed to get account info");
    AllowError("Failed to confirm access token:");
    const std::string orphaned = Ask().value().Token;
    Disconnect(*guest);
    Visitor visitor(roomPort);
    visitor.Show(orphaned);
    EXPECT_FALSE(visitor.GetsIn());

    // Asks again until a seat is free. The second request then succeeds only if both lost visitors
    // gave theirs back.
    EXPECT_TRUE(WaitFor([this] { return Ask().has_value(); }));
    EXPECT_TRUE(Ask());
    EXPECT_TRUE(room->GetPlayers().empty());
}

TEST_F(Admission, AValidTokenWithoutAnAccountGivesItsSeatBack) {
    ExpectError("Peer has not been authenticated");
    // This peer never logs in, yet the master grants it a token, so the room fails at the account
    // and not at the token. The seats are counted through it because no guest has been set.
    auto& nameless = Connect();
    Visitor visitor(roomPort);
    visitor.Show(nameless.GetAccess(room->Controller->RoomId, "secret").value.value().Token);
    EXPECT_FALSE(visitor.GetsIn());
    EXPECT_TRUE(WaitFor([&] { return nameless.FindGames().at(0).OnlinePlayers == 0; }));
}

TEST_F(Admission, TheGameServerQuitsWithItsMaster) {
    master->Object().Destroy();
    EXPECT_TRUE(WaitFor(Application::IsQuitting));
}

}  // namespace

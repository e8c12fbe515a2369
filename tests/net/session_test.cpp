/*
 * Runs a host in the test itself with up to two peers as its clients, and checks that objects,
 * synced values, calls and the reasons for a session's end reach them correctly and in order. A
 * typical test joins a peer, changes something on the host, advances time so that it travels, and
 * inspects the result through Run, whose lambdas see the peer's own globals. Objects are therefore
 * found there by network id, not by reference. The tests at the end drive pairs of CallBooks
 * without a session, where the decoder must be given each call in the order it was encoded.
 */
#include "engine/math/random.h"
#include "net/behaviour.h"
#include "net/manager.h"
#include "net/session/messages.h"
#include "net/transport.h"
#include "support/engine_test.h"
#include "support/peer.h"
#include "support/ports.h"
#include "support/relay.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the calls on this peer have brought, in order.
std::vector<int> heard;

// The host changes the synced fields, and the plain counters note on each peer what had arrived by
// OnStart and how often the label's hook ran.
class Beacon : public net::Behaviour {
public:
    Synced<int> charge{this, 5};
    Synced<std::string> label{this, "none", &Beacon::OnLabel};
    Synced<Vector3> spot{this};
    int chargeAtStart = 0;
    int labelChanges = 0;

    void RpcTell(int number) { heard.push_back(number); }
    // Records the charge the receiver holds when the call runs, which shows whether a change made
    // before the call was also applied before it.
    void RpcTellCharge() { heard.push_back(charge); }

private:
    void OnStart() override { chargeAtStart = charge; }
    void OnLabel(const std::string&, const std::string&) { ++labelChanges; }
};

class Avatar : public net::Behaviour {
public:
    // Set when this peer's own player object starts, which Join takes as the sign that the peer is
    // fully in the session.
    static inline Ref<Avatar> own;

    // The first number ends up in the host's list and the second goes back to the owner alone, so
    // one call tests both directions.
    void CmdEcho(int first, int second) {
        heard.push_back(first);
        ToOne<&Avatar::TargetEcho>(Owner(), second);
    }
    // The -1 would betray a call that ran although its argument should have been refused.
    void CmdScale(float) { heard.push_back(-1); }
    void TargetEcho(int number) { heard.push_back(number); }

private:
    void OnStartLocalPlayer() override { own = this; }
};

// A custom message, which a client can send before it has been admitted and has any player object.
struct Knock {
    std::string word;
    auto Fields() { return std::tie(word); }
};

const Template kBeacon{"Beacon", [](SceneObject& object) { object.Add<Beacon>(); }};

net::Manager& Network() { return *net::Manager::singleton; }
Beacon& BeaconOf(std::uint32_t id) { return *net::FindSpawned(id)->Get<Beacon>(); }
int Avatars() { return static_cast<int>(Scene::FindComponents<Avatar>().size()); }
std::vector<int> Heard() { return heard; }

class Session : public EngineTest {
protected:
    Session() {
        Scene::Register("Field", [] {
            net::Spawnable(kBeacon);
            // These two exist on every peer by loading the scene, without net::Spawn, so their
            // changes and destruction have to be matched to objects the client already has.
            Scene::Create("Lighthouse").Add<Beacon>();
            Scene::Create("Lighthouse").Add<Beacon>();
            Scene::Create("Network").Add<net::Manager>().playerTemplate =
                net::Spawnable({"Avatar", [](SceneObject& object) { object.Add<Avatar>(); }});
        });
        heard.clear();
        // The peers are made only after the scene is registered, since they load "Field" by name
        // and do not register it themselves.
        anna.emplace("Anna");
        ben.emplace("Ben");
        LoadScene("Field");
        Network().port = port;
        EXPECT_TRUE(Network().StartHost());
    }

    // Returns without waiting for the connection, for tests that need to act while the peer is
    // still coming in or is kept out.
    static void Connect(Peer& peer, int target) {
        peer.Run([target] {
            LoadScene("Field");
            Network().port = target;
            Network().StartClient();
        });
    }
    static void Join(Peer& peer, int target) {
        Connect(peer, target);
        ASSERT_TRUE(AdvanceUntil([&] { return peer.Run([] { return static_cast<bool>(Avatar::own); }); }, 20s));
    }

    const int port = FreePort();
    std::optional<Peer> anna;
    std::optional<Peer> ben;
};

TEST_F(Session, EarlyAndLateJoinersAgreeWithTheHost) {
    Join(*anna, port);
    Beacon& beacon = *net::Spawn(kBeacon, {1, 2, 3}).Get<Beacon>();
    // Changed in the same frame as the spawn, so clients must already see 9 in OnStart.
    beacon.charge = 9;
    const auto doomed = net::Spawn(kBeacon).Get<Beacon>();
    // The list holds the spawned beacons as well; the first two are taken to be the scene's
    // lighthouses.
    const auto placed = Scene::FindComponents<Beacon>();
    // The second peer loads the scene with both lighthouses later on, and must still end up
    // without this one.
    placed[0]->Object().Destroy();
    placed[1]->charge = 77;
    Advance(0.2s);
    // Set after the first peer has the beacon and before the second joins: a change for the one,
    // part of the initial state for the other. That is why the hook runs once on the first and not
    // at all on the second.
    beacon.label = "north";
    doomed->Object().Destroy();
    Advance(0.2s);
    Join(*ben, port);
    Advance(0.2s);

    for (Peer* peer : {&*anna, &*ben}) {
        peer->Run([id = beacon.NetId(), lighthouse = placed[1]->NetId()] {
            // What is left is the spawned beacon and one lighthouse.
            EXPECT_EQ(Scene::FindComponents<Beacon>().size(), 2U);
            EXPECT_EQ(BeaconOf(id).chargeAtStart, 9);
            EXPECT_EQ(*BeaconOf(id).label, "north");
            EXPECT_EQ(BeaconOf(id).Position(), Vector3(1, 2, 3));
            EXPECT_EQ(*BeaconOf(lighthouse).charge, 77);
            // The host has a player object too, besides those of the two clients.
            EXPECT_EQ(Avatars(), 3);
        });
    }
    const auto hookRuns = [id = beacon.NetId()] { return BeaconOf(id).labelChanges; };
    EXPECT_EQ(anna->Run(hookRuns), 1);
    EXPECT_EQ(ben->Run(hookRuns), 0);
}

TEST_F(Session, ALateJoinerFollowsTheChangesThatWereWaitingWhenItCameIn) {
    Join(*anna, port);
    Beacon& beacon = *net::Spawn(kBeacon).Get<Beacon>();
    Connect(*ben, port);
    // Frames shorter than the changes' interval, so that some change waits as Ben is let in.
    const auto hasJoined = [] { return static_cast<bool>(Avatar::own); };
    for (int frame = 0; frame < 500 && !ben->Run(hasJoined); ++frame) {
        beacon.charge += 1;
        StepFrame(0.01s);
    }
    // Changes are told as steps from the value before, so a newcomer that started from the wrong
    // value would stay wrong. These further changes show that it follows on.
    for (int frame = 0; frame < 10; ++frame) {
        beacon.charge += 1;
        StepFrame(0.01s);
    }
    Advance(0.2s);
    for (Peer* peer : {&*anna, &*ben}) {
        EXPECT_EQ(peer->Run([id = beacon.NetId()] { return *BeaconOf(id).charge; }), *beacon.charge);
    }
}

TEST_F(Session, AMovingValueStaysRightForThoseThereAndForANewcomer) {
    Join(*anna, port);
    Beacon& beacon = *net::Spawn(kBeacon).Get<Beacon>();
    Connect(*ben, port);
    // Frames longer than the changes' interval, so that a frame's move goes out in that frame, and the one before a
    // newcomer comes in has gone out already. The value speeds up, and now and then it stops.
    const auto hasJoined = [] { return static_cast<bool>(Avatar::own); };
    int frame = 0;
    const auto move = [&] {
        // Frames 3, 10, 17 and so on leave the value alone, so the next change spans two frames.
        // The last part goes with the square of the frame number, so its step differs from frame
        // to frame and a steady pace does not foretell it.
        if (frame % 7 != 3) beacon.spot = Vector3(0.37F * frame, 1, -0.011F * frame * frame);
        StepFrame(0.06s);
        ++frame;
    };
    while (frame < 500 && !ben->Run(hasJoined)) move();
    for (const int end = frame + 10; frame < end;) move();
    Advance(0.2s);
    for (Peer* peer : {&*anna, &*ben}) {
        // Compared exactly, without a tolerance, because changes are carried bit for bit.
        EXPECT_EQ(peer->Run([id = beacon.NetId()] { return *BeaconOf(id).spot; }), *beacon.spot);
    }
}

TEST_F(Session, ALongRepetitiveValueTravelsSqueezed) {
    Join(*anna, port);
    Beacon& beacon = *net::Spawn(kBeacon).Get<Beacon>();
    Advance(0.2s);
    const auto received = [] { return Network().BytesReceived(); };
    const std::uint64_t before = anna->Run(received);
    beacon.label = std::string(8000, 'x');
    Advance(0.2s);
    EXPECT_EQ(anna->Run([id = beacon.NetId()] { return BeaconOf(id).label->size(); }), 8000U);
    // The 8000 characters have to cost less than half their length, with all other traffic of that
    // time counted in.
    EXPECT_LT(anna->Run(received) - before, 4000U);
}

TEST_F(Session, OnlyTheOwnerCommandsAndOnlyTheAddresseeHears) {
    Join(*anna, port);
    Join(*ben, port);
    anna->Run([] {
        for (const auto& avatar : Scene::FindComponents<Avatar>()) {
            // Sends 1 through its own avatar and 100 through the others. The host must run only
            // the first, so no 100 may show up, and the echoed 2 must reach this peer and not the
            // other.
            avatar->ToHost<&Avatar::CmdEcho>(avatar->IsLocalPlayer() ? 1 : 100, 2);
        }
    });
    Advance(0.2s);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THAT(anna->Run(&Heard), ElementsAre(2));
    EXPECT_THAT(ben->Run(&Heard), IsEmpty());
}

TEST_F(Session, TheHostRunsItsOwnCallsLaterAndEvenAnObjectsLast) {
    Beacon& beacon = *net::Spawn(kBeacon).Get<Beacon>();
    beacon.After(0.1s, [&] {
        beacon.ToAll<&Beacon::RpcTell>(4);
        beacon.Object().Destroy();
        // The call has been made and its object destroyed, yet nothing has run so far: the host
        // queues its own calls as well, and this one must still be heard afterwards.
        EXPECT_THAT(heard, IsEmpty());
    });
    Advance(0.2s);
    EXPECT_THAT(heard, ElementsAre(4));
}

TEST_F(Session, OrderHoldsThroughDelayAndLoss) {
    // Every packet of this client passes the relay, which holds it for 0.1 s and loses about one
    // in ten.
    Relay relay(port, {.delay = 0.1s, .loss = 0.1F});
    Join(*anna, relay.Port());
    std::vector<int> told;
    for (int round = 0; round < 100; ++round) {
        Beacon& beacon = *net::Spawn(kBeacon).Get<Beacon>();
        for (int i = 0; i < 3; ++i) {
            // The number told is the charge itself, so each of the three calls in a frame must
            // find the value set just before it. Merging the frame's changes into the last one
            // would give 2, 2, 2 instead of 0, 1, 2.
            beacon.charge = told.emplace_back(round * 3 + i);
            beacon.ToAll<&Beacon::RpcTellCharge>();
        }
        // The beacon is spawned, used and destroyed within one frame, and the client must still go
        // through all of it in order.
        beacon.Object().Destroy();
        StepFrame();
    }
    // Waits for at least as many numbers as were told; the comparison of the lists then also
    // catches a repeated one.
    ASSERT_TRUE(AdvanceUntil([&] { return anna->Run(&Heard).size() >= told.size(); }, 30s));
    EXPECT_EQ(anna->Run(&Heard), told);
}

TEST_F(Session, ALeaverAndACrashedClientLoseTheirPlayerObjects) {
    Join(*anna, port);
    Join(*ben, port);
    anna->Run([] { Network().StopClient(); });
    // The host's own avatar and the remaining client's are left. A client that stops properly is
    // gone within a second.
    EXPECT_TRUE(AdvanceUntil([&] { return ben->Run(&Avatars) == 2; }, 1s));
    ben->Kill();
    // A killed peer cannot say goodbye, so the host has to notice its silence, which takes far
    // longer.
    EXPECT_TRUE(AdvanceUntil([] { return Avatars() == 1; }, 11s));
}

TEST_F(Session, TheGateHoldsBackEverythingButCustomMessages) {
    // Has to be set before the peers connect, or they would be let in without knocking.
    Network().requireAdmission = true;
    Network().OnMessage<Knock>(Network(), [](net::Connection sender, const Knock& knock) {
        if (knock.word == "friend") Network().Admit(sender);
    });
    Connect(*anna, port);
    Connect(*ben, port);
    Advance(1s);
    // Not even the host's avatar has been spawned on a client that is connected but not admitted.
    EXPECT_EQ(anna->Run(&Avatars), 0);
    anna->Run([] { Network().SendToServer(Knock{"friend"}); });
    ben->Run([] { Network().SendToServer(Knock{"foe"}); });
    Advance(1s);
    EXPECT_EQ(anna->Run(&Avatars), 2);
    EXPECT_EQ(ben->Run(&Avatars), 0);

    // Once the admission time has run out, the client that gave the wrong word is disconnected,
    // while the admitted one stays.
    Advance(Network().admissionTime);
    const auto connected = [] { return Network().IsClientConnected(); };
    EXPECT_TRUE(anna->Run(connected));
    EXPECT_FALSE(ben->Run(connected));
}

TEST_F(Session, ABadMessageIsDroppedAndTheNextOneRuns) {
    Join(*anna, port);
    anna->Run([] {
        // The infinity is refused when the host reads the argument. Only that call is dropped, and
        // the next one from the same connection must still run.
        Avatar::own->ToHost<&Avatar::CmdScale>(std::numeric_limits<float>::infinity());
        Avatar::own->ToHost<&Avatar::CmdEcho>(1, 2);
    });
    Advance(0.2s);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(Session, NoiseAndCallsFromAClientDoNothing) {
    // A bare transport connection, so that the test can send bytes no regular client would.
    const auto raw = net::Transport::Connect("127.0.0.1", port);
    std::optional<net::Transport::Event> connected;
    ASSERT_TRUE(AdvanceUntil([&] { return (connected = raw->Poll()).has_value(); }, 5s));

    ExpectError("RPC RpcTell called on server.");
    net::Writer call;
    // A well-formed call body: the receiver's id, the call's id and the argument. It is sent once
    // as a call and once as a command, and a client may use neither to run RpcTell on the host.
    call.WriteCompact(Scene::FindComponent<Beacon>()->NetId());
    call.Write(net::StableHash("Beacon::RpcTell"));
    call.Write(7);
    net::Outbox outbox;
    outbox.Add(net::MessageKind::Call, call.View());
    outbox.Add(net::MessageKind::Command, call.View());
    raw->Send(connected->peer, outbox.Take().front());
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    RandomSource chance(3);
    for (int i = 0; i < 200; ++i) {
        net::Bytes noise(chance.Range(1, 24));
        for (auto& byte : noise) byte = static_cast<std::uint8_t>(chance.Range(0, 12));
        raw->Send(connected->peer, noise);
        raw->Poll();
        StepFrame();
    }
    EXPECT_THAT(heard, IsEmpty());
    // The host's avatar and the one the bare connection was given; the noise has neither added nor
    // removed any.
    EXPECT_EQ(Avatars(), 2);
}

/// The kind of the peer's last session end, and what goes with it.
std::string LastEnd() {
    const net::SessionEnd& end = net::Manager::lastEnd;
    return fmt::format("{} {} {}:{}", static_cast<int>(end.kind), end.farewell, end.address, end.port);
}

// Builds the text that LastEnd gives. The tests expect an address only where nothing answered, and
// a port only there and where the port was taken.
std::string EndOf(net::SessionEnd::Kind kind, std::uint32_t farewell = 0, std::string_view address = "", int port = 0) {
    return fmt::format("{} {} {}:{}", static_cast<int>(kind), farewell, address, port);
}

TEST_F(Session, AClientHearsWhyItsSessionEndedAndIsLostOnlyWhenItWasLost) {
    using Kind = net::SessionEnd::Kind;
    Join(*anna, port);
    Join(*ben, port);
    std::vector<net::Connection> remotes;
    for (const Ref<Avatar>& avatar : Scene::FindComponents<Avatar>()) {
        if (!avatar->Owner().IsLocal()) remotes.push_back(avatar->Owner());
    }
    ASSERT_EQ(remotes.size(), 2U);
    // The highest connection id belongs to the peer that joined last.
    const net::Connection second = std::ranges::max(remotes, {}, &net::Connection::Id);
    second.Disconnect(7);
    Advance(0.5s);
    EXPECT_EQ(ben->Run(&LastEnd), EndOf(Kind::Closed, 7));
    // Disconnecting one client must leave no end recorded on the other.
    EXPECT_EQ(anna->Run(&LastEnd), EndOf(Kind::None));

    // Told as the host stops, also when the client reads it only in a later frame.
    Network().farewell = 42;
    Network().StopHost();
    Advance(0.5s);
    EXPECT_EQ(anna->Run(&LastEnd), EndOf(Kind::Closed, 42));

    // Nothing at the port: given up by the client, as the match scene does after its wait.
    Connect(*anna, port);
    Advance(1s);
    anna->Run([] { Network().StopClient(); });
    EXPECT_EQ(anna->Run(&LastEnd), EndOf(Kind::NoAnswer, 0, "127.0.0.1", port));

    // A host that goes silent.
    EXPECT_TRUE(Network().StartHost());
    Relay relay(port, {});
    Join(*ben, relay.Port());
    // From here on the relay drops everything, so neither side hears of an end and the client has
    // to give up by itself.
    relay.conditions.loss = 1;
    EXPECT_TRUE(AdvanceUntil([&] { return !ben->Run([] { return Network().IsClientConnected(); }); }, 15s));
    EXPECT_EQ(ben->Run(&LastEnd), EndOf(Kind::Lost));
}

TEST_F(Session, APortInUseIsOneClearError) {
    // The fixture's host already holds this port, so the peer's attempt to host on it must fail.
    ExpectError("is in use");
    EXPECT_FALSE(anna->Run([port = port] {
        LoadScene("Field");
        Network().port = port;
        return Network().StartHost();
    }));
    EXPECT_EQ(anna->Run(&LastEnd), EndOf(net::SessionEnd::Kind::PortTaken, 0, "", port));
}

}  // namespace

TEST(CallBook, ACallComesBackAsSentThoughItTravelsAsANumberAndWhatChanged) {
    const net::RemoteCall& tell = net::detail::Call<&Beacon::RpcTell>::registered;
    const net::RemoteCall& tellCharge = net::detail::Call<&Beacon::RpcTellCharge>::registered;
    struct Sent {
        const net::RemoteCall* call;
        net::Bytes arguments;
    };
    // The three-byte arguments stand between four-byte ones to show that a change of length does
    // not upset the decoding.
    const std::vector<Sent> calls = {
        {&tell, {7, 0, 0, 0}}, {&tell, {7, 0, 0, 0}}, {&tellCharge, {}},     {&tell, {8, 1, 0, 0}},
        {&tell, {1, 2, 3}},    {&tellCharge, {}},     {&tell, {1, 2, 3, 4}}, {&tell, {1, 2, 3, 5}},
    };
    net::CallBook host, client;
    std::vector<std::size_t> sizes;
    for (const auto& [call, arguments] : calls) {
        const net::Bytes body = host.Encode(42, *call, arguments);
        // The first call takes 1 + 1 + 4 + 4 = 10 bytes, and repeating it drops the four of the
        // call's id. The second tellCharge is down to 2: receiver and number.
        sizes.push_back(body.size());
        net::Reader reader(body);
        EXPECT_EQ(reader.ReadCompact(), 42U);
        net::Bytes arrived;
        EXPECT_EQ(client.Decode(reader, arrived), call);
        EXPECT_EQ(arrived, arguments);
    }
    // Id, number or 0 and the call's id, arguments: the second time the same call is only zeros.
    EXPECT_THAT(sizes, ElementsAre(10, 6, 6, 6, 5, 2, 6, 6));
    // RpcTell was the first call in this book and so has number 1; its arguments equal the last
    // ones of four bytes and become four zeros.
    EXPECT_EQ(host.Encode(42, tell, net::Bytes{1, 2, 3, 5}), (net::Bytes{42, 1, 0, 0, 0, 0}));

    net::Bytes arguments;
    // The client's book has given out only the numbers 1 and 2, so 9 must be refused and not
    // looked up.
    const net::Bytes unknown{9};
    net::Reader unknownNumber(unknown);
    EXPECT_THROW(client.Decode(unknownNumber, arguments), net::WireError);
}

TEST(CallBook, ACallIsToldFromTheLastArgumentsOfItsLengthAmongAFew) {
    const net::RemoteCall& tell = net::detail::Call<&Beacon::RpcTell>::registered;
    net::CallBook host, client;
    const auto send = [&](const net::Bytes& arguments) {
        net::Bytes body = host.Encode(42, tell, arguments);
        net::Reader reader(body);
        reader.ReadCompact();
        net::Bytes arrived;
        EXPECT_EQ(client.Decode(reader, arrived), &tell);
        EXPECT_EQ(arrived, arguments);
        // Without the receiver's id and the call's number or id.
        return net::Bytes(body.end() - static_cast<std::ptrdiff_t>(arguments.size()), body.end());
    };
    send({1, 2, 3, 4});
    send({5, 6});
    EXPECT_EQ(send({1, 2, 3, 5}), (net::Bytes{0, 0, 0, 1}));
    EXPECT_EQ(send({5, 7}), (net::Bytes{0, 1}));
    // Three more lengths, and the first of those remembered gives way.
    send({1});
    send({1, 1, 1});
    send({1, 1, 1, 1, 1});
    // Length 4 has been forgotten by now, so the arguments go as they are although the same ones
    // were sent before.
    EXPECT_EQ(send({1, 2, 3, 5}), (net::Bytes{1, 2, 3, 5}));
    // Length 1 is still remembered from {1}, so 3 is told as a step of 2.
    EXPECT_EQ(send({3}), (net::Bytes{2}));

    // Long arguments fill what a call may remember, and those of another length then go as they are each time.
    net::CallBook longHost, longClient;
    // The 3000 bytes are remembered and 2000 more do not fit beside them, so the second goes in
    // full both times and does not push out the first.
    const net::Bytes first(3000, 1), second(2000, 2);
    std::vector<bool> told;
    for (const net::Bytes* arguments : {&first, &second, &second, &first}) {
        const net::Bytes body = longHost.Encode(42, tell, *arguments);
        net::Reader reader(body);
        reader.ReadCompact();
        net::Bytes arrived;
        longClient.Decode(reader, arrived);
        EXPECT_EQ(arrived, *arguments);
        // All zeros mean that the arguments were told from equal ones before. Sent as they are,
        // they would be all ones or twos.
        told.push_back(std::all_of(body.end() - static_cast<std::ptrdiff_t>(arguments->size()), body.end(),
                                   [](std::uint8_t byte) { return byte == 0; }));
    }
    EXPECT_THAT(told, ElementsAre(false, false, false, true));
}

#include "content/scenes/store.h"
#include "director/wave_manager.h"
#include "engine/platform/settings.h"
#include "fuzz/fuzzer.h"
#include "match/net_discovery.h"
#include "net/manager.h"
#include "support/hosted_match.h"
#include "support/ports.h"
#include "units/player_state.h"

namespace {

using Calls = std::vector<const net::RemoteCall*>;

/// In an order that is the same in every build, since an input's first byte is an index into them.
Calls CallsThat(bool goToHost) {
    Calls calls = net::AllRemoteCalls();
    std::erase_if(calls, [&](const auto* call) { return (call->direction == net::Direction::ToHost) != goToHost; });
    std::ranges::sort(calls, {}, &net::RemoteCall::id);
    return calls;
}

/// For each call, arguments of the shapes that most calls begin with.
std::vector<FuzzInput> SeedsFor(const Calls& calls, std::uint32_t player, Vector3 place) {
    std::vector<FuzzInput> seeds;
    const auto add = [&](const auto&... arguments) {
        for (std::size_t index = 0; index < calls.size(); ++index) {
            net::Writer writer;
            writer.Write(static_cast<std::uint8_t>(index));
            (writer.Write(arguments), ...);
            seeds.push_back(writer.Take());
        }
    };
    add(player, place, kNoRotation);
    add(place, place + kForward, place, kNoRotation, std::string("Frag"), player);
    add(std::string("M870"), std::string("M9"), place, std::string("Ada"));
    add(std::vector<PlayerStats>(2, {.networkID = player}));
    return seeds;
}

/// Runs the input's call on the first receiver of its class. Arguments that the input leaves out are zero.
void Deliver(const FuzzInput& input, const Calls& calls, const std::vector<Ref<net::Behaviour>>& receivers) {
    FuzzInput padded = input;
    padded.resize(input.size() + 128);
    net::Reader arguments(padded);
    const net::RemoteCall& call = *calls[arguments.Read<std::uint8_t>() % calls.size()];
    try {
        for (const auto& receiver : receivers) {
            if (receiver && call.run(*receiver, arguments)) break;
        }
    } catch (const net::WireError&) {
        // Dropped, as the session does.
    }
}

using MatchFuzz = HostedMatch;

TEST_F(MatchFuzz, Commands) {
    Host({.mode = Rules::Preset::Infection, .clients = 1});
    NetworkPlayerCtrl& hub = Join(0);
    const Vector3 place = GiveSoldier(0).Position();
    const Ref<net::Behaviour> receiver = hub;
    const Calls calls = CallsThat(true);
    int delivered = 0;
    Fuzz("commands", SeedsFor(calls, hub.NetId(), place), [&](const FuzzInput& input) {
        // Both would have the player thrown out, and the rest of the run wasted.
        if (input.empty() || calls[input[0] % calls.size()]->name == "CmdSendPlayerVerificationToServer") return;
        Match().blackList.clear();
        Deliver(input, calls, {receiver});
        if (++delivered % 4 == 0) StepFrame();
        if (!WaveManager::waveManagerScript->waveStarted) WaveManager::waveManagerScript->ResetRound();
    });
    EXPECT_TRUE(receiver);
}

// Here the other process is the host, so that the code under test runs in this one.
TEST_F(MatchFuzz, CallsToAClient) {
    const auto enter = [](bool isServer) {
        Scene::Build([] { content::BuildStore(); });
        Store().gameMode = static_cast<int>(Rules::Preset::Evacuation);
        Store().networkInfo = {.isServer = isServer, .ip = "127.0.0.1"};
        LoadScene("Isolated");
    };
    Peer host("Host");
    host.Run(enter, true);
    enter(false);
    ASSERT_TRUE(AdvanceUntil([] { return Match().allReady; }, 60s));
    Advance(25s);

    const Calls calls = CallsThat(false);
    std::vector<Ref<net::Behaviour>> receivers;
    int delivered = 0;
    Fuzz("client_calls", SeedsFor(calls, OwnHub().NetId(), WayPoint(0)), [&](const FuzzInput& input) {
        if (delivered % 64 == 0) {
            receivers = Scene::FindComponents<net::Behaviour>();
            std::rotate(receivers.begin(), receivers.begin() + delivered / 64 % receivers.size(), receivers.end());
        }
        Deliver(input, calls, receivers);
        if (++delivered % 4 == 0) StepFrame();
    });
    EXPECT_TRUE(net::Manager::singleton->IsClientConnected());
}

TEST_F(MatchFuzz, Discovery) {
    // Any answer that is well formed leads into a map; empty ones keep the run quick.
    for (const std::string& name : Scene::Names()) Scene::Register(name, [] {});
    Scene::Build([] { content::BuildStore(); });
    StepFrame();
    NetDiscovery& discovery =
        NetDiscovery::singleton ? *NetDiscovery::singleton : Scene::Create("Discovery").Add<NetDiscovery>();
    const int hostsPort = discovery.broadcastPort;
    const auto stranger = net::DatagramSocket::Open(0);

    net::Writer request, response;
    request.Write(discovery.handshake);
    request.Write(DiscoveryRequest{});
    response.Write(discovery.handshake);
    response.Write(DiscoveryResponse{.gameMap = 3, .gameMode = 1});
    Fuzz("discovery", {request.Take(), response.Take()}, [&](const FuzzInput& input) {
        discovery.broadcastPort = hostsPort;
        discovery.Advertise();
        stranger->Send({"127.0.0.1", hostsPort}, input);
        StepFrame();
        discovery.StopDiscovery();

        discovery.broadcastPort = stranger->Port();
        discovery.StartDiscovery();
        StepFrame();
        while (const auto asked = stranger->Receive()) stranger->Send(asked->sender, input);
        Advance(0.3s, 0.1s);
        discovery.StopDiscovery();
    });
}

}  // namespace

/*
 * Sends mutated requests to a running master from three changing peers and checks that it still
 * serves others. The seeds pair op-codes with payloads of the kinds the handlers read, and two
 * leading bytes of an input pick the sender and the op-code. After the fuzzing, a peer that took
 * no part must still get an answer.
 */
#include "framework/lobbies/base_lobby_auto.h"
#include "framework/lobbies/lobbies_module.h"
#include "fuzz/fuzzer.h"
#include "support/scripted_spawner.h"

using namespace Lattice;

namespace {

constexpr int kFirstOpCode = static_cast<int>(NexaOpCodes::NexaStart);
/// The framework's op-codes, and after them the game's own three.
constexpr int kFrameworkOpCodes = static_cast<int>(NexaOpCodes::UpdateClientProfile) - kFirstOpCode + 1;
constexpr int kOpCodes = kFrameworkOpCodes + 3;

/// An input is the sender, the op-code and the data.
std::vector<FuzzInput> Seeds() {
    // These name the spawner's scene and the lobby factory registered in the test, so that an
    // undamaged seed can get past those lookups.
    const StringDictionary properties{{NexaDictKeys::SceneName, ScriptedSpawner::kScene},
                                      {NexaDictKeys::LobbyFactoryId, "test"}};
    const Payload payloads[] = {0,
                                "general",
                                properties,
                                RoomOptions{.IsPublic = true},
                                SpawnerOptions{},
                                ClientsSpawnRequestPacket{.Options = properties},
                                ChatMessagePacket{},
                                LobbyPropertiesSetPacket{.Properties = properties}};
    std::vector<FuzzInput> seeds;
    for (int opCode = 0; opCode < kOpCodes; ++opCode) {
        for (const Payload& payload : payloads) {
            FuzzInput& seed = seeds.emplace_back(payload.bytes);
            // The size is taken after the insertion, so sender bytes count from 1 and spread the
            // seeds over the senders. With eight payloads, the ninth seed has sender byte 9 and
            // op-code byte 1.
            seed.insert(seed.begin(), {static_cast<std::uint8_t>(seeds.size()), static_cast<std::uint8_t>(opCode)});
        }
    }
    return seeds;
}

using MasterFuzz = MasterTest;

TEST_F(MasterFuzz, Handlers) {
    AllowError("");  // The master logs each request that it cannot read.
    StartMaster([](SceneObject& object) { object.AddChild("Lobbies").Add<LobbiesModule>(); });
    Module<LobbiesModule>().AddFactory({"test", [](LobbiesModule& module, const StringDictionary&, IPeer&) {
                                            return std::make_shared<BaseLobbyAuto>(
                                                module.GenerateLobbyId(),
                                                std::vector<LobbyTeam>{{.Name = "A", .MaxPlayers = 2}}, module,
                                                LobbyConfig{});
                                        }});
    // Never sends a mutated request, so its answer at the end tells of the master's health and not
    // of its own.
    MasterPeer& bystander = Connect();
    bystander.LogInAsGuest();
    const ScriptedSpawner spawner(Connect());

    std::unique_ptr<MasterPeer> senders[3];
    int sent = 0;
    Fuzz("master", Seeds(), [&](const FuzzInput& input) {
        if (input.size() < 2) return;
        auto& sender = senders[input[0] % std::size(senders)];
        // Leaving in the middle of things is part of the attack.
        if (++sent % 300 == 0 || !sender || !sender->socket->IsConnected()) {
            sender = std::make_unique<MasterPeer>(port);
            Advance(0.25s);
            // A sender is replaced at each 300th request. On every third of those it stays without
            // a login, so that handlers also meet a peer with no account.
            if (sent % 900 != 0) sender->LogInAsGuest();
        }
        const int index = input[1] % kOpCodes;
        // Indices past the framework's range map to the game's op-codes: the first one after it
        // gives 1 and the last gives 3.
        const int opCode = index < kFrameworkOpCodes ? kFirstOpCode + index : index - kFrameworkOpCodes + 1;
        sender->socket->SendMessage(opCode, Bytes(input.begin() + 2, input.end()),
                                    [](ResponseStatus, const IncommingMessage&) {});
        // Gives the master time to handle this request before the next one, so that a failure
        // falls to the right input.
        Advance(0.06s);
    });

    EXPECT_FALSE(Logged("reference was used"));
    EXPECT_EQ(bystander.Request(NexaOpCodes::FindGames, StringDictionary{}).Status, ResponseStatus::Success);
}

}  // namespace

/*
 * Checks how the master starts its modules, answers failing or unknown requests, and decides who
 * has a server's rights. Most checks send a raw request through a connected peer and compare the
 * status and text that come back. Expected log lines are announced before the step that causes
 * them, and settings are overridden before StartMaster.
 */
#include "engine/platform/settings.h"
#include "framework/core/security/crypto.h"
#include "framework/services/spawners/spawn_packets.h"
#include "support/master_test.h"

using namespace Lattice;

namespace {

using Server = MasterTest;

// Each Probe appends its letter on initialization, so the string ends up as the order of starting.
std::string startOrder;

// The letter makes every Probe a type of its own, which is needed because dependencies are named
// by type. The using lines let the test declare dependencies from outside the class.
template <char Letter>
struct Probe : ServerModuleBehaviour {
    using ServerModuleBehaviour::AddDependency;
    using ServerModuleBehaviour::AddOptionalDependency;
    void Initialize(ServerBehaviour&) override { startOrder += Letter; }
};

TEST_F(Server, ModulesStartAfterWhatTheyNeed) {
    // Modules are added in an order that can't be the starting order. A needs nothing, D and B
    // need A, and C waits for B and also for its optional D, as that one is present. E comes last
    // because its optional X never appears, but it does start. F requires X and is the one left
    // uninitialized.
    StartMaster([](SceneObject& object) {
        object.Add<Probe<'E'>>().AddOptionalDependency<Probe<'X'>>();
        object.Add<Probe<'F'>>().AddDependency<Probe<'X'>>();
        auto& third = object.Add<Probe<'C'>>();
        third.AddDependency<Probe<'B'>>();
        third.AddOptionalDependency<Probe<'D'>>();
        object.Add<Probe<'B'>>().AddDependency<Probe<'A'>>();
        object.Add<Probe<'A'>>();
        object.Add<Probe<'D'>>().AddDependency<Probe<'A'>>();
    });
    EXPECT_EQ(startOrder, "ADBCE");
    EXPECT_EQ(master->GetUninitializedModules().size(), 1u);
    EXPECT_TRUE(Logged("modules failed to initialize"));
}

TEST_F(Server, AMissingOrFailingHandlerIsAnsweredAndThePeerStays) {
    ExpectError("Error while handling a message from Client. OpCode: 32001");
    AllowError("Malformed public key");
    StartMaster();
    auto& peer = Connect();
    EXPECT_EQ(peer.Ask(31999), "NotHandled: Internal Server Error");
    // The text is no key, so the handler fails. The peer learns no more than a general error,
    // while the details go to the log.
    EXPECT_EQ(peer.Ask(NexaOpCodes::AesKeyRequest, "<RSAParameters>"), "Error: Internal Server Error");

    // Asking twice with one public key must give byte-identical answers. It also shows that the
    // connection outlived the failed request.
    const auto key = Crypto::RsaKeyPair(512).PublicKey().ToXml();
    EXPECT_EQ(peer.Request(NexaOpCodes::AesKeyRequest, key).AsBytes(),
              peer.Request(NexaOpCodes::AesKeyRequest, key).AsBytes());
}

TEST_F(Server, AnOversizedPublicKeyIsAnsweredWithAnErrorThatTheLogExplains) {
    ExpectError("Error while handling a message from Client. OpCode: 32001");
    ExpectError("The public key is too large: a modulus of 513 bytes and an exponent of 3, at most 512 and 4");
    ExpectError("The public key is too large: a modulus of 64 bytes and an exponent of 5, at most 512 and 4");
    StartMaster();
    auto& peer = Connect();
    // Each key breaks one limit and keeps the other: first 513 bytes of modulus with a 3-byte
    // exponent, then 64 bytes of modulus with a 5-byte exponent. Thus each of the two log lines is
    // caused by its own key.
    for (const auto& key :
         {Crypto::RsaPublicKey{{1, 0, 1}, Bytes(513, 0xFF)}, Crypto::RsaPublicKey{{1, 0, 0, 0, 1}, Bytes(64, 0xFF)}}) {
        EXPECT_EQ(peer.Ask(NexaOpCodes::AesKeyRequest, key.ToXml()), "Error: Internal Server Error");
    }
    EXPECT_TRUE(peer.socket->IsConnected());
    EXPECT_EQ(peer.Request(NexaOpCodes::AesKeyRequest, Crypto::RsaKeyPair(512).PublicKey().ToXml()).Status,
              ResponseStatus::Success)
        << "the peer still gets a key of an allowed size";
}

TEST_F(Server, WithAKeyOnlyThoseWhoShowItHaveAServersRights) {
    // With a key set, coming from this machine is no longer enough: the stranger connects just as
    // the other test peers do and is still refused.
    Settings::Override("master.server_key = 'open sesame'");
    StartMaster();
    auto& stranger = Connect();
    ExpectError("did not have sufficient permissions");
    EXPECT_EQ(stranger.Ask(NexaOpCodes::RequestPermissionLevel, "guess"), "Unauthorized: Invalid permission key");
    EXPECT_EQ(stranger.Request(NexaOpCodes::RequestPermissionLevel, "").AsInt(), 0);
    EXPECT_EQ(stranger.Ask(NexaOpCodes::RegisterRoom, RoomOptions{}), "Unauthorized: Insufficient permissions");
    EXPECT_EQ(stranger.Ask(NexaOpCodes::RegisterSpawner, SpawnerOptions{}), "Unauthorized: Insufficient permissions");
    EXPECT_EQ(stranger.Ask(NexaOpCodes::RegisterSpawnedProcess, RegisterSpawnedProcessPacket{}),
              "Unauthorized: Unauthorized");
    EXPECT_EQ(stranger.Ask(NexaOpCodes::GetPeerAccountInfo, 0), "Unauthorized: Unauthorized");
    EXPECT_EQ(stranger.Ask(NexaOpCodes::ServerProfileRequest, "anyone"), "Unauthorized: Invalid permission level");
    // This message is sent without a reply handler, so its refusal can't be read from an answer.
    // Settle lets the master deal with it before the test goes on.
    stranger.socket->SendMessage(NexaOpCodes::UpdateServerProfile);
    stranger.Settle();

    EXPECT_TRUE(Connect().RegisterRoom({})) << "a server's calls show the key by themselves";
    // The key was sent over the wire by the call above, but must not turn up in the log.
    EXPECT_FALSE(Logged("open sesame"));
}

TEST_F(Server, WithoutAKeyOnlyThisMachineHasThem) {
    // Connections made by the tests come from this machine, so a remote one is imitated by a peer
    // that reports a foreign address and is passed straight to HasServerRights.
    struct DistantPeer : BasePeer {
        bool IsConnected() const override { return true; }
        bool IsLoopback() const override { return false; }
        std::string RemoteAddress() const override { return "192.0.2.1"; }
        void Disconnect(std::string_view) override {}
        void Post(const Message&) override {}
    };
    StartMaster();
    EXPECT_FALSE(master->HasServerRights(DistantPeer()));
    EXPECT_TRUE(Connect().RegisterRoom({}));
}

}  // namespace

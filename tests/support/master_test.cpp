/*
 * Turns the callback calls of a client and a server connection into blocking ones, and runs a
 * master in the same process for them to talk to. A wait steps frames, and the master works in
 * those same frames, so it is the waiting that lets a reply come about. StartMaster has to come
 * before Connect, and the peers then live as long as the fixture.
 */
#include "support/master_test.h"

#include "content/scenes/server_scene.h"
#include "engine/scene/frame_loop.h"
#include "framework/services/stores/doc_store_factory.h"

using namespace Lattice;

std::string Summary(const IncommingMessage& reply) {
    return ToString(reply.Status) + (reply.HasData() ? ": " + reply.AsString() : "");
}

MasterPeer::MasterPeer(int port) {
    socket->Connect("127.0.0.1", port);
    if (!WaitFor([this] { return socket->IsConnected(); })) throw std::runtime_error("The master cannot be reached");
}

IncommingMessage MasterPeer::Request(OpCodeValue opCode, Payload payload) {
    const auto send = [&](auto done) {
        // The payload is moved out, so this may run only once, as Await does. The status is not
        // passed on, because the reply carries it.
        socket->SendMessage(opCode, std::move(payload),
                            [done](ResponseStatus, const IncommingMessage& reply) { done(reply, ""); });
    };
    return *Await<std::optional<IncommingMessage>>(send).value;
}

void MasterPeer::Settle() { Request(NexaOpCodes::PeerGuidRequest); }

std::string MasterPeer::Register(const std::string& username, const std::string& email, const std::string& password) {
    return ErrorOf([&](auto done) {
        client.Auth.Register({{"username", username}, {"password", password}, {"email", email}}, done);
    });
}

std::string MasterPeer::LogIn(const std::string& username, const std::string& password) {
    return Await<std::optional<AccountInfoPacket>>([&](auto done) { client.Auth.LogIn(username, password, done); })
        .error;
}

std::string MasterPeer::LogInAsGuest() {
    // A refused login leaves the optional empty, and value() then throws.
    return Await<std::optional<AccountInfoPacket>>([&](auto done) { client.Auth.LogInAsGuest(done); })
        .value.value()
        .Username;
}

std::shared_ptr<RoomController> MasterPeer::RegisterRoom(const RoomOptions& options) {
    return Await<std::shared_ptr<RoomController>>([&](auto done) { server.Rooms.RegisterRoom(options, done); }).value;
}

Outcome<std::optional<RoomAccessPacket>> MasterPeer::GetAccess(int roomId, const std::string& password) {
    // The whole outcome is returned, so a test can check the error of a refusal.
    return Await<std::optional<RoomAccessPacket>>([&](auto done) { client.Rooms.GetAccess(roomId, done, password); });
}

std::vector<GameInfoPacket> MasterPeer::FindGames() {
    const auto find = [&](auto done) { client.Matchmaker.FindGames([done](const auto& games) { done(games, ""); }); };
    return Await<std::vector<GameInfoPacket>>(find).value;
}

void MasterTest::StartMaster(const std::function<void(SceneObject&)>& extend) {
    Scene::Build([&] {
        master = content::AddMasterServer();
        // Set before `extend` runs, which can therefore still choose another folder.
        Module<DocStoreFactory>().Folder = folder;
        if (extend) extend(master->Object());
    });
    master->StartServer(port);
    ASSERT_TRUE(master->IsRunning());
}

void MasterTest::StopMaster() { FrameLoop::Shutdown(); }

MasterPeer& MasterTest::Connect() {
    // Each peer is held by pointer, so references given out earlier survive the vector's growth.
    auto& peer = *peers.emplace_back(std::make_unique<MasterPeer>(port));
    Advance(0.25s);  // Past the delay of a new connection, without waiting for it.
    return peer;
}

void MasterTest::Disconnect(MasterPeer& peer) {
    bool isGone = false;
    const Trackable watcher;
    // Added before the socket closes, so the event cannot be missed. Whichever peer leaves sets
    // the flag, so no other should be leaving meanwhile.
    master->PeerDisconnected.Add(watcher, [&](IPeer&) { isGone = true; });
    peer.socket->Disconnect();
    ASSERT_TRUE(WaitFor([&] { return isGone; }));
}

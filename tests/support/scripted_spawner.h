#pragma once

#include "framework/services/spawners/spawner_controller.h"
#include "support/master_test.h"

/// A registered spawner that starts nothing. It accepts every request and keeps it, so that a test plays the process.
class ScriptedSpawner {
public:
    /// The one scene that tests may ask for.
    static constexpr const char* kScene = "TestArena";

    explicit ScriptedSpawner(MasterPeer& peer, const Lattice::SpawnerOptions& options = {}) : peer(peer) {
        if (!Scene::Exists(kScene))
            Scene::Register(
                kScene, [] {}, Scene::Kind::Game);
        controller = Await<std::shared_ptr<Lattice::SpawnerController>>([&](auto done) {
                         peer.server.Spawners.RegisterSpawner(options, done);
                     }).value;
        controller->SetSpawnRequestHandler([this](const auto& request, const auto& message) {
            requests.push_back(request);
            message.Respond(Lattice::ResponseStatus::Success);
        });
        controller->SetKillRequestHandler([this](int spawnId) { killed.push_back(spawnId); });
    }

    /// The oldest request that the test has not taken yet.
    Lattice::SpawnRequestPacket NextRequest() {
        EXPECT_TRUE(WaitFor([this] { return requests.size() > taken; }));
        return requests.at(taken++);
    }

    MasterPeer& peer;
    std::shared_ptr<Lattice::SpawnerController> controller;
    std::vector<Lattice::SpawnRequestPacket> requests;
    std::vector<int> killed;

private:
    std::size_t taken = 0;
};

/*
 * Sends the demo from its first scene to the role that the command line names, and runs the start
 * buttons of the master and spawner scenes. Those buttons are polled every frame, so they follow
 * the real state however it came about.
 */
#include "samples/demo/demo_scenes.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "framework/core/server/master_server_behaviour.h"
#include "framework/services/nexa_client.h"
#include "framework/services/spawners/spawner_behaviour.h"

using namespace Lattice;

void DemoSelectScene::OnStart() {
    const auto& args = Nexa::Args();
    // The order of these tests is the precedence: a named scene wins over the roles, and the
    // master flag wins over the spawner flag. If none applies, the scene stays open for a choice.
    if (args.LoadScene) return Scene::Load(*args.LoadScene);
    if (args.StartMaster) return SelectMasterAndSpawner();
    if (args.IsProvided(NexaArgs::Names::StartSpawner)) return SelectSpawner();
    if (args.SpawnCode) SelectGame();
}

void DemoSelectScene::SelectMasterAndSpawner() { Scene::Load(MasterAndSpawnerScene); }

void DemoSelectScene::SelectSpawner() { Scene::Load(SpawnerScene); }

void DemoSelectScene::SelectGame() { Scene::Load(GameScene); }

void DemoSelectScene::SelectClient() { Scene::Load(ClientScene); }

void DemoMainScene::OnWake() {
    Nexa::Client().Auth.LoggedIn.Add(*this, &DemoMainScene::OnLoggedIn);
    // The user may have logged in before this scene woke, and that event is already past.
    if (Nexa::Client().Auth.IsLoggedIn()) OnLoggedIn();
}

void DemoMainScene::OnLoggedIn() {
    for (const auto& shown : EnableObjectsOnLogIn) {
        if (shown) shown->SetActive(true);
    }
}

void DemoMasterScene::OnStart() {
    StartMasterButton->clicked.Add(*this, [this] { Master->StartServer(); });
}

void DemoMasterScene::OnFrame() { StartMasterButton->Object().SetActive(!Master->IsRunning()); }

void DemoSpawnerScene::OnStart() { StartSpawnerButton->clicked.Add(*Spawner, &SpawnerBehaviour::StartSpawner); }

void DemoSpawnerScene::OnFrame() {
    StartSpawnerButton->Object().SetActive(Nexa::Connection().IsConnected() && !Spawner->IsSpawnerStarted());
}

void DemoMasterSpawnerScene::OnStart() {
    // This override hides the base's, which connects the start button.
    DemoMasterScene::OnStart();
    // Connecting waits for this event, since before it there is no running master to reach.
    MasterServerBehaviour::MasterStarted.Add(
        *this, [](MasterServerBehaviour&) { ConnectionToMaster::Instance()->SwitchServer(kLoopbackAddress); });
}

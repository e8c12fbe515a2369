/*
 * Takes a client from the first scene into a zone. The main scene asks the master for an access
 * and, once it is granted, loads the loading scene, which fetches the stored access and passes it
 * to the room connector. A missing connection or a refusal there leads to the failure scene.
 */
#include "samples/world/world_demo_scenes.h"

#include "framework/core/server/master_server_behaviour.h"
#include "framework/services/nexa_client.h"
#include "framework/services/rooms/room_connector.h"
#include "frontend/online/window_basics.h"
#include "samples/world/world_messages.h"

using namespace Lattice;

void WorldDemoMainScene::OnStart() {
    const auto& requested = Nexa::Args().LoadScene;
    // Without the comparison, a requested scene that holds this component would load itself again
    // and again.
    if (requested && *requested != Scene::CurrentName()) Scene::Load(*requested);
}

void WorldDemoMainScene::OnFrame() { AccountWindows->SetActive(!MasterServerBehaviour::IsMasterRunning()); }

void WorldDemoMainScene::OnEnterWorldClick() {
    const auto finish = [this](bool mayEnter, const std::string& error) {
        mayEnter ? Scene::Load(LoadingScene) : ReportFailure("Failed to enter the world: " + error);
    };
    // The access in a successful reply is not read here, because the master also keeps it on the
    // peer for the loading scene to fetch.
    Nexa::Connection().SendMessage(WorldDemoOpCodes::EnterWorldRequest,
                                   ToResponseCallback(WhileAlive(*this, finish), kUnknownError));
}

void WorldDemoLoadingScene::OnStart() {
    if (!FailureScene.IsSet()) Logs::Error("Failure scene is not set");
    if (!Nexa::Connection().IsConnected()) return Scene::Load(FailureScene);
    const auto finish = [this](ResponseStatus status, const IncommingMessage& reply) {
        if (status == ResponseStatus::Success) {
            Nexa::Client().Rooms.ForceClientMode = true;
            return RoomConnector::Connect(reply.Deserialize<RoomAccessPacket>());
        }
        // A player who left a zone without a teleport has no access waiting, so the master refuses
        // and this branch is taken.
        Logs::Warn("Teleport request failed. Reason: " + reply.AsString() +
                   ".This might be intentional(when quitting a game)");
        Scene::Load(FailureScene);
    };
    Nexa::Connection().SendMessage(WorldDemoOpCodes::GetCurrentZoneAccess, WhileAlive(*this, finish));
}

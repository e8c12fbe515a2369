/*
 * Brings a client from a received room access to an authenticated connection, across a scene
 * change if need be. SimpleAccessHandler stores the access in the static RoomAccess, which
 * outlives the scene, and the connector in the loaded scene picks it up in OnStart. ConnectToGame
 * then starts the client, and WaitForConnection sends the token and watches for the connection's
 * end.
 */
#include "hosting/arena_room_connector.h"

#include "engine/scene/scene.h"
#include "framework/core/nexa_dict_keys.h"
#include "framework/services/nexa_client.h"
#include "hosting/arena_game_room.h"

namespace {

/// Long enough for the loading panel to be drawn before the load stalls the frame.
constexpr auto kLoadDelay = 0.1s;

}  // namespace

void ArenaRoomConnector::OnWake() {
    RoomConnector::OnWake();
    logger.LogLevel = LogLevel;
    if (!NetworkManager) NetworkManager = Scene::FindComponent<net::Manager>();
}

void ArenaRoomConnector::OnStart() {
    if (!RoomAccess) return;
    if (RoomAccess->SceneName == Scene::CurrentName()) {
        // Passes a copy, because ConnectToGame resets RoomAccess and would otherwise destroy the
        // access it is still reading.
        ConnectToGame(Lattice::RoomAccessPacket(*RoomAccess));
    } else if (SwitchScenesIfWrongScene) {
        Scene::Load(RoomAccess->SceneName);
    }
}

void ArenaRoomConnector::ConnectToGame(const Lattice::RoomAccessPacket& access) {
    if (SwitchScenesIfWrongScene && access.SceneName != Scene::CurrentName()) {
        if (!Scene::Exists(access.SceneName)) {
            logger.Error("The room is in an unknown scene: " + access.SceneName);
            return OnFailedToConnect();
        }
        RoomAccess = access;
        return Run<&ArenaRoomConnector::LoadSceneDelayed>(access.SceneName);
    }
    if (!NetworkManager) return;
    // The access is used up here, so a later load of this scene does not connect with it again.
    RoomAccess.reset();
    logger.Debug(fmt::format("Trying to connect to server at address: {}:{}", access.RoomIp, access.RoomPort));
    // A client that is already active keeps its address and port; only the wait and the token are
    // new.
    if (!NetworkManager->IsClientActive()) {
        NetworkManager->networkAddress = access.RoomIp;
        NetworkManager->port = access.RoomPort;
        NetworkManager->StartClient();
    }
    // An earlier wait still running would send its own token on the same connection, and the room
    // gives each connection one try.
    Stop<&ArenaRoomConnector::WaitForConnection>();
    Run<&ArenaRoomConnector::WaitForConnection>(access);
}

Routine ArenaRoomConnector::LoadSceneDelayed(std::string sceneName) {
    roomSceneLoading.Raise();
    co_await Wait(kLoadDelay);
    Scene::Load(sceneName);
}

// Takes the access by value, since the routine runs on over many frames after the caller's
// reference may be gone.
Routine ArenaRoomConnector::WaitForConnection(Lattice::RoomAccessPacket access) {
    logger.Debug(
        fmt::format("Connecting to game server... {}:{}", NetworkManager->networkAddress, NetworkManager->port));
    for (Seconds left = ConnectionTimeout; !NetworkManager->IsClientConnected();) {
        co_await NextFrame();
        left -= Seconds(Clock::Delta());
        if (left < 0s) {
            logger.Warn("Client failed to connect to game server: " + access.ToString());
            OnFailedToConnect();
            co_return;
        }
    }
    logger.Info("Connected to game server, about to send access");
    NetworkManager->SendToServer(ArenaGameRoom::MessageToken{access.Token});

    while (NetworkManager->IsClientConnected()) co_await NextFrame();
    if (DisconnectedScene.IsSet()) Scene::Load(DisconnectedScene);
}

void ArenaRoomConnector::OnFailedToConnect() {
    if (ConnectionFailedScene.IsSet()) Scene::Load(ConnectionFailedScene);
}

void SimpleAccessHandler::OnWake() {
    Lattice::Nexa::Client().Rooms.AccessReceived.Add(*this, &SimpleAccessHandler::OnAccessReceived);
}

void SimpleAccessHandler::OnAccessReceived(const Lattice::RoomAccessPacket& access) const {
    // Stored before any scene is loaded, so that the connector there finds it in OnStart.
    ArenaRoomConnector::RoomAccess = access;
    const std::string* scene = access.Properties.Find(Lattice::NexaDictKeys::SceneName);
    if (!LoadSceneIfFound || scene == nullptr) return;
    if (*scene != Scene::CurrentName()) {
        Scene::Load(*scene);
    } else if (const auto connector = Scene::FindComponent<ArenaRoomConnector>()) {
        // The connector in the current scene may have started before the access came, so it is
        // called directly.
        connector->ConnectToGame(access);
    }
}

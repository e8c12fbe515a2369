/*
 * Passes a room access to the scene's connector, storing it first so that code run by the
 * connector can read it.
 */
#include "framework/services/rooms/room_connector.h"

#include "framework/core/logging/logs.h"

namespace Lattice::MasterServer {

void RoomConnector::Connect(const RoomAccessPacket& access) {
    if (!Instance) return Logs::Error("Failed to connect to game server. No Game Connector was found in the scene");
    AccessData = access;
    Instance->ConnectToGame(access);
}

}  // namespace Lattice::MasterServer

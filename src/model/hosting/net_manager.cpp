/*
 * Forwards the server's start, connects and disconnects to the room and the DataTemp registry.
 */
#include "hosting/net_manager.h"

#include "hosting/arena_game_room.h"
#include "match/data_temp.h"

void NetManager::OnStart() {
    if (!GameRoom) Log::Error("GameRoom is not set");
}

void NetManager::OnStartServer() { GameRoom->StartServer(); }

void NetManager::OnServerConnect(net::Connection connection) { DataTemp::dataTemp->AddPlayerConnection(connection); }

void NetManager::OnServerDisconnect(net::Connection connection) {
    // The room goes first, so it handles the leave while the registry still lists the connection.
    GameRoom->ClientDisconnected(connection);
    DataTemp::dataTemp->RemovePlayerConnection(connection);
}

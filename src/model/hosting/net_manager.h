#pragma once

#include "net/manager.h"

class ArenaGameRoom;

/// The match's network manager: it tells the room and the registry of the server's events.
class NetManager : public net::Manager {
public:
    Ref<ArenaGameRoom> GameRoom;

private:
    void OnStart() override;
    void OnStartServer() override;
    void OnServerConnect(net::Connection connection) override;
    void OnServerDisconnect(net::Connection connection) override;
};

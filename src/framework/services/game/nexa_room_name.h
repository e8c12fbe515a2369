#pragma once

#include "framework/services/rooms/rooms_module.h"

/// Takes players' reports of offensive room names. Enough of them replace the name by the room's id in the games list.
class NexaRoomName : public Lattice::ServerModuleBehaviour {
public:
    void Initialize(Lattice::ServerBehaviour& server) override;

private:
    /// A reporter names itself, so its connection is counted too.
    struct RoomData {
        Ref<Lattice::RegisteredRoom> room;
        std::set<std::string> reportedPlayers;
        std::set<std::int32_t> reportedPeers;
        bool nameRemoved = false;
    };
    /// The reply's text.
    const char* TakeReport(const Lattice::IncommingMessage& message);

    std::map<std::int32_t, RoomData> rooms;
};

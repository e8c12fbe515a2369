#pragma once

#include "framework/services/rooms/rooms_module.h"

/// Takes players' reports of offensive room names. Enough of them replace the name by the room's id in the games list.
class NexaRoomName : public Lattice::ServerModuleBehaviour {
public:
    void Initialize(Lattice::ServerBehaviour& server) override;

private:
    /// A reporter names itself, so a report counts only from an address, and an account, that has not reported yet.
    struct RoomData {
        Ref<Lattice::RegisteredRoom> room;
        std::set<std::string> reportedPlayers;
        std::set<std::string> reportedAddresses;
        std::set<std::string> reportedAccounts;
        bool nameRemoved = false;
    };
    /// The reply's text.
    const char* TakeReport(const Lattice::IncommingMessage& message);

    std::map<std::int32_t, RoomData> rooms;
};

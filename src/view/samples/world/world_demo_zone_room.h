#pragma once

#include "hosting/arena_game_room.h"

/// A room that is one zone of the world. Its process quits when it cannot register in time.
class WorldDemoZoneRoom : public ArenaGameRoom {
public:
    /// Has the master prepare an access, then drops the player, whose client goes and fetches it.
    void TeleportPlayerToAnotherZone(const ArenaNexaPlayer& player, const std::string& zoneName, Vector3 newPosition);

    std::string ZoneId;
    Seconds RegisterRoomTimeout = 10s;

private:
    void OnWake() override;
    void BeforeSendingRegistrationOptions(Lattice::RoomOptions& options,
                                          const Lattice::StringDictionary& spawnProperties) override;
    void QuitUnlessRegistered();

    std::set<std::string> pendingTeleportationRequests;
};

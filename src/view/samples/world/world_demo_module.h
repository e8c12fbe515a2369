#pragma once

#include "framework/services/profiles/profiles_module.h"
#include "framework/services/rooms/rooms_module.h"
#include "framework/services/spawners/spawners_module.h"

/// The master's part of a world made of zones, each a game server. It prepares a player's access to the next zone,
/// which the client fetches once it has left the last one. With "-spawnZones" it has the first spawner start them.
class WorldDemoModule : public Lattice::ServerModuleBehaviour {
public:
    struct WorldDemoPropCodes {
        static constexpr int ZoneAccess = 101;
    };

    void Initialize(Lattice::ServerBehaviour& server) override;

    std::vector<std::string> ZonesToSpawn{"WorldDemo-ZoneMain", "WorldDemo-ZoneSecondary"};

    // Required of this class, though nothing in this program calls these.
    /// An example of another layout of profiles than the mini game's.
    static void SetupProfileFactory(Lattice::ProfilesModule& profiles);

private:
    void OnWake() override;
    static Lattice::StringDictionary GenerateZoneSpawnInfo(const std::string& scene);
    void SpawnZoneServers();
    std::vector<Ref<Lattice::RegisteredRoom>> Zones() const;
    /// Keeps an access to the zone on the client's peer and hands it to `granted`, or refuses the request.
    static void PrepareAccess(Lattice::RegisteredRoom& zone, Lattice::IPeer& client,
                              const Lattice::IncommingMessage& request,
                              std::function<void(const Lattice::RoomAccessPacket&)> granted);

    void HandleEnterWorldRequest(const Lattice::IncommingMessage& message);
    void HandleGetZoneAccess(const Lattice::IncommingMessage& message);
    void HandleTeleportRequest(const Lattice::IncommingMessage& message);

    Ref<Lattice::AuthModule> auth;
    Ref<Lattice::SpawnersModule> spawners;
    Ref<Lattice::RoomsModule> rooms;
    bool areZonesSpawned = false;
};

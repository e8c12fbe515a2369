/*
 * Registers a room as a zone and moves its players to other zones. A teleport first asks the
 * master to prepare the access and disconnects the player on success, so the access is already
 * waiting when the client asks for it. The set of pending names spans the time between request and
 * reply.
 */
#include "samples/world/world_demo_zone_room.h"

#include "engine/platform/application.h"
#include "samples/world/world_messages.h"

using namespace Lattice;

void WorldDemoZoneRoom::OnWake() {
    ArenaGameRoom::OnWake();
    if (QuitAppIfDisconnected) After<&WorldDemoZoneRoom::QuitUnlessRegistered>(RegisterRoomTimeout);
}

void WorldDemoZoneRoom::QuitUnlessRegistered() {
    // Checked once, when the timeout has passed; the exit code 1 tells whoever started the process
    // that the zone did not come up.
    if (!Controller || !Nexa::Connection().IsConnected()) Application::Quit(1);
}

void WorldDemoZoneRoom::BeforeSendingRegistrationOptions(RoomOptions& options,
                                                         const StringDictionary& spawnProperties) {
    ArenaGameRoom::BeforeSendingRegistrationOptions(options, spawnProperties);
    if (!ZoneId.empty()) {
        // The master finds zones by this property; a room without it can be neither entered nor
        // teleported to.
        options.Properties[kZoneNameKey] = ZoneId;
        return;
    }
    Logs::Error("Invalid zone name");
    if (QuitAppIfDisconnected) Application::Quit(1);
}

void WorldDemoZoneRoom::TeleportPlayerToAnotherZone(const ArenaNexaPlayer& player, const std::string& zoneName,
                                                    Vector3 newPosition) {
    // A player who touches a portal again while the master is still answering causes no second
    // request.
    if (!pendingTeleportationRequests.insert(player.Username()).second) return;
    const auto finish = [this, player, zoneName](ResponseStatus status, const IncommingMessage& reply) {
        // Removed on failure too, so that the player can try again.
        pendingTeleportationRequests.erase(player.Username());
        if (status == ResponseStatus::Success) return player.Connection.Disconnect();
        Logs::Error(fmt::format("Failed to teleport user '{}' to zone '{}': {}", player.Username(), zoneName,
                                reply.AsString()));
    };
    const TeleportRequestPacket request{
        .Username = player.Username(),
        .ZoneName = zoneName,
        .Position = fmt::format("{},{},{}", newPosition.x, newPosition.y, newPosition.z)};
    Controller->Connection().SendMessage(WorldDemoOpCodes::TeleportRequest, request, WhileAlive(*this, finish));
}

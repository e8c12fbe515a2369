/*
 * Prepares a player's access to a zone on the master and keeps it on that player's peer until the
 * client fetches it. Entering the world and teleporting both go through `PrepareAccess`; the first
 * answers the client with the access itself, while the second tells the zone server that it is
 * ready, and the client then asks for it. Zone servers are requested in one go, when the first
 * spawner is known.
 */
#include "samples/world/world_demo_module.h"

#include "samples/world/world_messages.h"

using namespace Lattice;
using enum ResponseStatus;

void WorldDemoModule::OnWake() {
    if (DestroyIfExists()) return;
    Object().KeepAcrossScenes();
    AddDependency<AuthModule>();
    AddDependency<SpawnersModule>();
    AddOptionalDependency<ProfilesModule>();
}

void WorldDemoModule::Initialize(ServerBehaviour& server) {
    auth = server.GetModule<AuthModule>();
    spawners = server.GetModule<SpawnersModule>();
    rooms = server.GetModule<RoomsModule>();
    server.SetHandler(WorldDemoOpCodes::TeleportRequest, *this, &WorldDemoModule::HandleTeleportRequest);
    server.SetHandler(WorldDemoOpCodes::EnterWorldRequest, *this, &WorldDemoModule::HandleEnterWorldRequest);
    server.SetHandler(WorldDemoOpCodes::GetCurrentZoneAccess, *this, &WorldDemoModule::HandleGetZoneAccess);
    spawners->SpawnerRegistered.Add(*this, [this](RegisteredSpawner&) { SpawnZoneServers(); });
    // A spawner that registered before the subscription above raises no event here, so those
    // already present are looked up as well. `SpawnZoneServers` lets just one of the two ways
    // through.
    if (!spawners->GetSpawners().empty()) SpawnZoneServers();
}

void WorldDemoModule::SetupProfileFactory(ProfilesModule& profiles) {
    profiles.ProfileFactory = [](const std::string& username, Ref<IPeer> peer) {
        auto profile = std::make_shared<ObservableServerProfile>(username, peer);
        profile->Add<ObservableInt>(0, 5);
        profile->Add<ObservableString>(1, "TestingString");
        return profile;
    };
}

StringDictionary WorldDemoModule::GenerateZoneSpawnInfo(const std::string& scene) {
    return {{NexaDictKeys::SceneName, scene}, {NexaDictKeys::IsPublic, "false"}, {NexaDictKeys::RoomName, scene}};
}

void WorldDemoModule::SpawnZoneServers() {
    // The flag is set before the argument is read, so the decision falls once: a second spawner
    // that registers later does not start a second set of zones.
    if (std::exchange(areZonesSpawned, true)) return;
    Logs::Warn("Spawning zones");
    if (!Nexa::Args().IsProvided("-spawnZones")) return;
    for (const auto& scene : ZonesToSpawn) {
        const auto task = spawners->Spawn(GenerateZoneSpawnInfo(scene));
        // The first refusal ends the loop. Zones earlier in the list have already been requested,
        // and later ones are not tried.
        if (!task) return Logs::Error("No spawner has room for the zone " + scene);
        task->WhenDone(
            [scene](SpawnTask& done) { Logs::Info(scene + " zone spawn status: " + ToString(done.Status())); });
    }
}

std::vector<Ref<RegisteredRoom>> WorldDemoModule::Zones() const {
    auto zones = rooms->GetAllRooms();
    // Other kinds of room may be registered with the same master; those without the zone name
    // property are left out.
    std::erase_if(zones, [](const auto& room) { return !room->Options.Properties.Contains(kZoneNameKey); });
    return zones;
}

void WorldDemoModule::PrepareAccess(RegisteredRoom& zone, IPeer& client, const IncommingMessage& request,
                                    std::function<void(const RoomAccessPacket&)> granted) {
    // The answer may come after this call has returned, so the callback holds the peer alive and
    // keeps its own copy of the request to respond to.
    zone.GetAccess(client, [peer = client.shared_from_this(), request, granted = std::move(granted)](
                               const auto& access, const std::string& error) {
        if (!access) return request.Respond("Failed to get access to the zone: " + error, Failed);
        // Stored before `granted` runs, since that sends the reply which sets the client off to
        // fetch this very access.
        peer->SetProperty(WorldDemoPropCodes::ZoneAccess, *access);
        granted(*access);
    });
}

void WorldDemoModule::HandleEnterWorldRequest(const IncommingMessage& message) {
    if (!message.Peer->HasExtension<UserExtension>()) return message.Respond("Not logged in", Unauthorized);
    const auto zones = Zones();
    if (zones.empty()) return message.Respond("Zone not found", Failed);
    PrepareAccess(*zones.front(), *message.Peer, message,
                  [message](const RoomAccessPacket& access) { message.Respond(access, Success); });
}

void WorldDemoModule::HandleGetZoneAccess(const IncommingMessage& message) {
    const auto* access = message.Peer->GetProperty<RoomAccessPacket>(WorldDemoPropCodes::ZoneAccess);
    if (!access) return message.Respond("No access found", Failed);
    message.Respond(*access, Success);
    // An access serves one fetch. Asking again gives "No access found" until another has been
    // prepared.
    message.Peer->SetProperty(WorldDemoPropCodes::ZoneAccess, {});
}

void WorldDemoModule::HandleTeleportRequest(const IncommingMessage& message) {
    const auto zones = Zones();
    // The sender must itself be the server of a registered zone, so a client cannot teleport
    // itself or anyone else.
    if (std::ranges::none_of(zones, [&](const auto& zone) { return zone->Peer == message.Peer.get(); }))
        return message.Respond("Unauthorized", Unauthorized);
    const auto request = message.Deserialize<TeleportRequestPacket>();
    const auto* user = auth->GetLoggedInUser(request.Username);
    if (!user) return message.Respond("User was not found", Failed);
    const auto target = std::ranges::find(
        zones, request.ZoneName, [](const auto& zone) { return zone->Options.Properties.GetOr(kZoneNameKey); });
    if (target == zones.end()) return message.Respond("Zone was not found", Failed);
    // Two peers are involved: the access is kept on the player's peer, while the reply goes to the
    // zone server that asked.
    PrepareAccess(**target, user->Peer, message, [message](const RoomAccessPacket&) { message.Respond(Success); });
}

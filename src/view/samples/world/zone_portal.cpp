/*
 * Passes a player who touches the portal on to the zone room in the scene, which carries out the
 * teleport. The character's synced name is what links it to the room's player.
 */
#include "samples/world/zone_portal.h"

#include "engine/scene/scene.h"
#include "samples/mini_game/floating_label.h"
#include "samples/mini_game/mini_player_controller.h"
#include "samples/world/world_demo_zone_room.h"

void ZonePortal::OnStart() {
    if (!Lattice::Nexa::Args().DestroyUi) NameLabel->Text = Title.empty() ? "Portal" : Title;
}

void ZonePortal::OnTriggerEnter(Collider& other) {
    const auto character = other.Object().Get<MiniPlayerController>();
    const auto room = Scene::FindComponent<WorldDemoZoneRoom>();
    // Clients, objects other than characters, and scenes without a zone room all end here.
    if (!IsServer() || !character || !room) return;
    if (const auto* player = room->GetPlayer(character->Name))
        room->TeleportPlayerToAnotherZone(*player, ZoneId, NewPosition);
}

/*
 * Shows the master, spawners and rooms running in this process and the state of the connection to
 * the master. Server events rerun UpdateAllViews, which works everything out afresh from the
 * current state, while connection changes refresh just the connection panel. The isExpanded flag
 * gates every panel and is read from the preferences on waking.
 */
#include "frontend/online/nexa_hud.h"

#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "framework/core/nexa.h"
#include "framework/core/security/nexa_security.h"
#include "framework/core/server/master_server_behaviour.h"
#include "framework/services/nexa_server.h"

namespace Lattice::MasterServer {
namespace {

constexpr std::string_view kExpandedKey = "nexa.hudExpanded";

}  // namespace

void NexaHud::OnWake() {
    // Without a stored choice the default of 1 leaves the overlay expanded.
    isExpanded = Preferences::GetInt(kExpandedKey, 1) > 0;
    if (EditorOnly) Object().SetActive(false);
}

void NexaHud::OnStart() {
    VersionText->text = Nexa::Version;
    // Takes whatever arguments an event passes and ignores them, so one handler fits events of
    // different signatures.
    const auto update = [this](auto&&...) { UpdateAllViews(); };
    MasterServerBehaviour::MasterStarted.Add(*this, update);
    MasterServerBehaviour::MasterStopped.Add(*this, update);
    Nexa::Server().Rooms.RoomRegistered.Add(*this, update);
    Nexa::Server().Rooms.RoomDestroyed.Add(*this, update);
    Nexa::Server().Spawners.SpawnerRegistered.Add(*this, update);
    Nexa::Security().PermissionsLevelChanged.Add(*this, update);
    Nexa::Connection().StatusChanged.Add(*this, [this](ConnectionStatus) {
        UpdateConnectionView();
        // Runs after UpdateConnectionView, which hides the panel when disconnected, so a dropped
        // connection still shows "Not Connected" until the next UpdateAllViews.
        MasterConnection->SetActive(isExpanded);
    });
    UpdateAllViews();
}

void NexaHud::ToggleFullWindow() {
    isExpanded = !isExpanded;
    // The views read isExpanded, so the flip comes first.
    UpdateAllViews();
    Preferences::SetInt(kExpandedKey, isExpanded ? 1 : 0);
}

void NexaHud::UpdateAllViews() {
    const auto spawners = Nexa::Server().Spawners.GetLocallyCreatedSpawners().size();
    const auto rooms = Nexa::Server().Rooms.GetLocallyCreatedRooms().size();
    SpawnersText->text = fmt::format("Started Spawners: {}", spawners);
    RoomsText->text = fmt::format("Created Rooms: {}", rooms);
    MasterRunning->SetActive(isExpanded && MasterServerBehaviour::IsMasterRunning());
    // With two spawners and no rooms, the spawner panel shows while expanded and the room panel
    // stays hidden.
    Spawners->SetActive(isExpanded && spawners > 0);
    Rooms->SetActive(isExpanded && rooms > 0);
    Disclaimer->SetActive(isExpanded);
    UpdateConnectionView();
}

void NexaHud::UpdateConnectionView() {
    const IClientSocket& connection = Nexa::Connection();
    if (connection.IsConnected()) {
        ConnectionStatusText->text = "Connected To Master";
        ConnectionPermissionsText->text = fmt::format("Permission Level: {}", Nexa::Security().CurrentPermissionLevel);
    } else if (connection.IsConnecting()) {
        ConnectionStatusText->text = "Connecting...";
        ConnectionPermissionsText->text =
            fmt::format("To {}:{}", connection.ConnectionIp(), connection.ConnectionPort());
    } else {
        ConnectionStatusText->text = "Not Connected";
        ConnectionPermissionsText->text.clear();
    }
    MasterConnection->SetActive(isExpanded && connection.Status() != ConnectionStatus::Disconnected);
}

}  // namespace Lattice::MasterServer

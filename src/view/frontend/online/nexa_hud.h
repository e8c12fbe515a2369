#pragma once

#include "engine/scene/component.h"

class Label;

namespace Lattice::MasterServer {

/// A diagnostic overlay: which servers run in this process, and its connection to the master.
class NexaHud : public Component {
public:
    /// There is no editor, so this hides it.
    bool EditorOnly = false;
    Ref<SceneObject> MasterRunning, Spawners, Rooms, MasterConnection, Disclaimer;
    Ref<Label> ConnectionStatusText, ConnectionPermissionsText, SpawnersText, RoomsText, VersionText;

    /// The choice is remembered across runs.
    void ToggleFullWindow();

private:
    void OnWake() override;
    void OnStart() override;
    void UpdateAllViews();
    void UpdateConnectionView();

    bool isExpanded = true;
};

}  // namespace Lattice::MasterServer

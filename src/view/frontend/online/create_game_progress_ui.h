#pragma once

#include "engine/scene/component.h"
#include "framework/services/spawners/nexa_spawners_client.h"

class Button;
class Label;

namespace Lattice::MasterServer {

/// Follows a requested game server until it is ready, then asks for access to its room.
class CreateGameProgressUi : public Component {
public:
    Ref<Button> AbortButton;
    /// Optional.
    Ref<Label> StatusText;
    Seconds EnableAbortAfterSeconds = 10s;
    Seconds ForceCloseAfterAbortRequestTimeout = 10s;
    std::string PleaseWaitText = "Please wait...";
    bool SetAsLastSiblingOnEnable = true;

    /// Stops following the last request; with a new one, shows the window.
    void Display(std::shared_ptr<SpawnRequestController> request);
    void OnAbortClick();
    void OnStatusChange(SpawnStatus status);
    void OnFinalizationDataRetrieved(const StringDictionary& data);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void EnableAbort();
    void ForceClose();
    void Close();

    std::shared_ptr<SpawnRequestController> Request;
};

}  // namespace Lattice::MasterServer

#pragma once

#include "engine/scene/component.h"
#include "framework/core/lattice.h"

class Button;
class InputField;
class Label;
namespace Lattice::MasterServer {
class SpawnerBehaviour;
}

// The three roles, each started by hand. A button shows only while it is of use.

/// Connects the hub's connection to the typed address.
class BasicsClientConnector : public Component {
public:
    Ref<Button> ConnectButton;
    Ref<InputField> Address, Port;
    Ref<Label> Status;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnConnectClick();
};

/// Starts the scene's master server on the typed port.
class BasicsNexaStarterUi : public Component {
public:
    Ref<Button> StartButton;
    Ref<InputField> Port;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnStartClick();
};

/// Registers a spawner with the master that the hub is connected to.
class BasicsSpawnerStarterUi : public Component {
public:
    Ref<Button> RegisterButton;
    Ref<InputField> MachineIp, ExecutablePath;
    Ref<Lattice::SpawnerBehaviour> Spawner;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnRegisterClick();
};

#pragma once

#include "engine/scene/component.h"
#include "framework/core/scene/scene_field.h"

class Button;
namespace Lattice::MasterServer {
class MasterServerBehaviour;
class SpawnerBehaviour;
}  // namespace Lattice::MasterServer

/// Goes on to the scene that the command line asks for, or else waits for a choice.
class DemoSelectScene : public Component {
public:
    void SelectMasterAndSpawner();
    void SelectSpawner();
    void SelectGame();
    void SelectClient();

    Lattice::SceneField MasterAndSpawnerScene, SpawnerScene, GameScene, ClientScene;

private:
    void OnStart() override;
};

/// The client: activates objects once the user is logged in.
class DemoMainScene : public Component {
public:
    std::vector<Ref<SceneObject>> EnableObjectsOnLogIn;

private:
    void OnWake() override;
    void OnLoggedIn();
};

/// Offers to start the master while it does not run.
class DemoMasterScene : public Component {
public:
    Ref<Button> StartMasterButton;
    Ref<Lattice::MasterServerBehaviour> Master;

protected:
    void OnStart() override;
    void OnFrame() override;
};

/// Offers to start the spawner while it is connected to a master and has not started.
class DemoSpawnerScene : public Component {
public:
    Ref<Button> StartSpawnerButton;
    Ref<Lattice::SpawnerBehaviour> Spawner;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A master that connects this process to itself once it runs, so that a `DemoSpawnerScene` beside it can go on.
class DemoMasterSpawnerScene : public DemoMasterScene {
    void OnStart() override;
};

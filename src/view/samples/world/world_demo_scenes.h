#pragma once

#include "engine/scene/component.h"
#include "framework/core/scene/scene_field.h"

/// The world's first scene, for its server and its clients alike.
class WorldDemoMainScene : public Component {
public:
    void OnEnterWorldClick();

    Lattice::SceneField LoadingScene;
    /// Shown while no master runs in this process.
    Ref<SceneObject> AccountWindows;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Between zones: fetches the access that the master has prepared, and hands it to the scene's connector.
class WorldDemoLoadingScene : public Component {
public:
    Lattice::SceneField FailureScene;

private:
    void OnStart() override;
};

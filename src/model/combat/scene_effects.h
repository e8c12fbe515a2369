#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"

/// The balls that circle and bob over a stunned zombie.
class StunEffect : public Component {
public:
    std::vector<Ref<SceneObject>> sphere;

private:
    void OnStart() override;
    void OnFrame() override;
    void ChangeTargetPos();

    std::vector<Vector3> targetPos;
    RandomSource chance{1};
};

/// Flashes its object's `Light` each time it is enabled.
class InfectionLight : public Component {
private:
    void OnEnable() override;
    void LightOff();
};

/// Activates its object's children once the match turns out to be in the Infection mode.
class InfectionModeObj : public Component {
private:
    void OnStart() override;
    void InfectionModeCheck();
};

/// Hides the meshes below its object from a commander.
class UnRender : public Component {
private:
    void OnStart() override;
};

/// Moves its object straight ahead at one metre a second, for trying things out.
class MoveTest : public Component {
private:
    void OnFrame() override;
};

#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// The lines of light that show that something is being built.
class BuildEffect : public Component {
public:
    Ref<SceneObject> lineMain, lineOthers, lineParticles;
    Ref<LineRenderer> lineRenderer;

    void StartBuild() { SetBuilding(true); }
    void CancelBuild() { SetBuilding(false); }

private:
    static constexpr float kIdleWidth = 0.1f;

    void OnFrame() override;
    void SetBuilding(bool building);
    void SwitchMainLine();

    bool isStart = false;
    float lineWidth = kIdleWidth;
};

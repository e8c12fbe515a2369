#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// The lines of light that show that something is being built.
class BuildEffect : public Component {
public:
    Ref<SceneObject> lineMain, lineOthers, lineParticles;
    Ref<LineRenderer> lineRenderer;

    void CancelBuild() { SetBuilding(false); }

    // Required of this class, though nothing in this program calls these.
    void StartBuild() { SetBuilding(true); }

private:
    static constexpr float kIdleWidth = 0.1f;

    void OnFrame() override;
    void SetBuilding(bool building);
    void SwitchMainLine();

    bool isStart = false;
    float lineWidth = kIdleWidth;
};

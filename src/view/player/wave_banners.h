#pragma once

#include "engine/scene/component.h"

/// The banners at a wave's start and end, and the score board's word to a client on who begins the next round.
class WaveBanners : public Component {
public:
    // Set by the scene. Each banner has a child "Text".
    Ref<SceneObject> waveStartUI;
    Ref<SceneObject> waveCompleteUI;
    Ref<SceneObject> restartMsgUI;

private:
    void OnWake() override;
    void ShowWaveStart(int wave);
    void ShowWaveComplete(int result);
    void ShowRestartAwaited();
};

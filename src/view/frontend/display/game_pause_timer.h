#pragma once

#include "engine/scene/component.h"

/// After a pause of more than half an hour, ends the trials and returns to the title scene. One lives for the whole
/// run.
class GamePauseTimer : public Component {
public:
    static inline Ref<GamePauseTimer> Singleton;

    /// Acts if the pause was long enough.
    void LoadMainMenu(Seconds pauseTime);

private:
    void OnWake() override;
    void OnPause(bool paused);

    /// By the wall clock, which alone keeps running while the device sleeps.
    std::chrono::system_clock::time_point pausedAt;
};

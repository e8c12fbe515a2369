/*
 * Measures how long the application was paused and, after a long pause, clears the match state and
 * leaves the match. `OnPause` does the timing and `LoadMainMenu` decides.
 */
#include "frontend/display/game_pause_timer.h"

#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "frontend/title_scene_name.h"
#include "match/data_base.h"
#include "match/net_discovery.h"
#include "net/behaviour.h"
#include "net/manager.h"

namespace {

constexpr Seconds kLongestPause = 1800s;

}  // namespace

void GamePauseTimer::OnWake() {
    // A scene that is loaded again may bring another copy, which removes itself before it listens
    // for pauses.
    if (Singleton) return Object().Destroy();
    Singleton = this;
    Object().KeepAcrossScenes();
    pausedAt = std::chrono::system_clock::now();
    Application::paused.Add(*this, &GamePauseTimer::OnPause);
}

void GamePauseTimer::OnPause(bool paused) {
    const auto now = std::chrono::system_clock::now();
    // Both calls store the present moment. On resuming, the difference is therefore the length of
    // the pause; on pausing, it is not used.
    const Seconds pauseTime = now - std::exchange(pausedAt, now);
    if (paused) return Log::Info("Game paused.");
    Log::Info("Pause time: {}", FloatToText(pauseTime.count()));
    LoadMainMenu(pauseTime);
}

void GamePauseTimer::LoadMainMenu(Seconds pauseTime) {
    // Exactly 1800 seconds still counts as short.
    if (pauseTime <= kLongestPause) return;
    DataBase& store = *DataBase::dataBaseScript;
    store.inGame = false;
    store.ClearAdsItem();
    store.ResetEquipData();

    if (Scene::CurrentName() == kTitleScene || !net::Manager::singleton) {
        Scene::Load(kTitleScene);
    } else if (net::IsServer()) {
        if (NetDiscovery::singleton) NetDiscovery::singleton->StopDiscovery();
        net::Manager::singleton->StopHost();
    } else {
        net::Manager::singleton->StopClient();
    }
}

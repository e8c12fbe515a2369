#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/component.h"

class Gate;

/// Plays the local player through the input layer, as a person would: with keys and mouse or, when the platform is a
/// phone, with three fingers. It confirms the loadout, walks to the mode's objective and shoots the zombies it sees.
///
///     ScriptedPlayer::Start();   // Also inside `Peer::Run`.
///     EXPECT_TRUE(AdvanceUntil([] { return !WaveManager::waveManagerScript->waveStarted; }, 600s));
class ScriptedPlayer : public Component {
public:
    /// Plays in the current scene from now on. Switching the component off lets go of everything.
    static ScriptedPlayer& Start();

    /// Where to go instead of the objective.
    std::optional<Vector3> goal;
    bool walks = true;
    bool fights = true;
    /// Without an objective it seeks out the nearest zombie, as one does by the radar.
    bool hunts = false;

    // Single moves, for tests that steer by hand. They take effect in the next frames.

    /// Clicks or taps the middle of the widget at that path below "/Player/Canvas".
    static void Press(std::string_view path);
    /// Moves the mouse so that the middle of the screen comes onto `point`, and says by how many degrees it is off now.
    static float TurnTo(Vector3 point);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    bool AnswerMenus();
    void PlaySoldier();
    void PlayZombie();
    Ref<SceneObject> NearestZombieInSight() const;
    /// The evacuation point once it is the objective: there the soldier holds its ground, for only the point is safe.
    std::optional<Vector3> Refuge();
    std::optional<Vector3> NextStep(std::optional<Vector3> destination);

    // The hands
    float Look(Vector3 point);
    void Steer(Vector2 stick);
    void HoldFire(bool held);
    void Use(const char* input, const char* button);
    void LetGo();

    Ref<SceneObject> target;
    std::vector<Vector3> path;
    std::vector<Ref<Gate>> gates;
    float nextPlan = 0, nextSearch = 0, nextGateSearch = 0, nextUse = 0, aimUntil = 0;
    /// Where the looking finger is, while the fingers are down.
    std::optional<Vector2> lookFinger;
    bool firing = false;
};

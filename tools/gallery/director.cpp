/*
 * Hosts whole rounds and takes pictures at their turning points. Apart from the rules window, a
 * scripted player plays while a helper advances the game until a condition on the live round
 * holds, waits a little longer if asked, and snaps. The conditions have to be awaited in the order
 * in which the round reaches them, since the game only runs forward. The object at the end
 * registers each shot, and each one plays in a fresh Rounds.
 */
#include "director/checkpoint/check_point.h"
#include "director/checkpoint/check_point_manager.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/evacuation/gate.h"
#include "director/wave_manager.h"
#include "gallery.h"
#include "player/control/player_control.h"
#include "support/hosted_match.h"
#include "support/scripted_player.h"
#include "units/enemy_state.h"

namespace {

/// Rounds that a scripted player plays, with pictures at their turning points.
class Rounds : public HostedMatch {
public:
    void RulesWindow() {
        Host({.mode = Rules::Preset::Sandbox});
        Advance(2s);
        PlayerControl::singleton->RulesMenuOnClick();
        Advance(0.3s);
        gallery::Snap();
    }

    void CheckPointRound() {
        Host({.mode = Rules::Preset::CheckPoint});
        ScriptedPlayer::Start();
        // Held by reference, so the condition reads the chain's live state on each check.
        const auto& chain = *CheckPointManager::singleton;
        SnapWhen("capturing", [&] { return chain.ActivePoint()->percent > 30; });
        // The list of statistics may still be empty, so that is tested before its first entry is
        // read.
        SnapWhen("fight", [] { return !Match().playerStats.empty() && Match().playerStats[0].kill >= 2; });
        SnapWhen(
            "end", [] { return !WaveManager::waveManagerScript->waveStarted; }, 1.5s);
    }

    void EvacuationRound(const std::string& map = "Isolated") {
        Host({.map = map, .mode = Rules::Preset::Evacuation});
        ScriptedPlayer::Start();
        Match().SetAdsResistance(1000s);
        const auto& route = *EvacuationManager::singleton;
        SnapWhen("gate", [&] { return route.ActiveGate()->timeRemain < 30; });
        // The count was under 30 at the last picture, so more than 100 means that a new one has
        // begun.
        SnapWhen(
            "fall_back", [&] { return route.ActiveGate()->timeRemain > 100; }, 0.3s);
        // The way on from the last gate, as its holders see it when it falls.
        Vector3 lastGate, throughIt;
        SnapWhen(
            "to_the_point",
            [&] {
                // The condition also keeps notes. It overwrites these two while the active gate is
                // an ordinary one, so once the evacuation point takes over they still describe the
                // last gate before it.
                if (!route.ActiveGate()->evacuationPoint) {
                    lastGate = route.ActiveGate()->Position();
                    throughIt = route.ActiveGate()->Object().Forward();
                }
                return route.ActiveGate()->evacuationPoint && route.ActiveGate()->timeRemain < 118;
            },
            0.2s);
        // And from just through the gate, looking for the way on.
        ScriptedPlayer& player = *Scene::FindComponent<ScriptedPlayer>();
        // The script must not steer while the player is posed by hand. It is switched on again
        // afterwards, because the rest of the round needs it.
        player.SetEnabled(false);
        // Three metres beyond the gate, along the direction it faces.
        const Vector3 standing = lastGate + throughIt * 3.f;
        // Flattened, so that a height difference to the point does not tilt the player.
        const Vector3 way = Normalized(Flat(route.GetEvacuationPosition() - standing));
        PlayerControl::player->SetPose(standing, LookRotation(way));
        // A rise of 0.1 on a level direction of length 1 tips the camera up by about 6 degrees.
        PlayerControl::singleton->cameraObj->SetRotation(LookRotation(way + kUp * 0.1f));
        Advance(0.3s);
        gallery::Snap("from_last_gate");
        player.SetEnabled(true);
        SnapWhen("point", [&] { return route.ActiveGate()->evacuationPoint && route.ActiveGate()->timeRemain < 20; });
        // Fetched while the round still runs, ahead of the ending that the last picture waits for.
        const Vector3 point = route.GetEvacuationPosition();
        // The pad below, and the helicopter that hovers high over it.
        Camera& overview = gallery::Look(point + Vector3(-16, 3, -16), point + kUp * 13.f, 75);
        gallery::Snap("helicopter");
        // Switched off so that the overview does not stay in place for the closing picture.
        overview.SetEnabled(false);
        // Has to come last: from here on there is no active gate, and the conditions above would
        // follow a null pointer.
        SnapWhen(
            "nuke", [&] { return !route.ActiveGate(); }, 0.3s);
    }

private:
    void TestBody() override {}

    // Plays for at most 600 s of game time and throws if the moment never comes, so a stuck round
    // ends in an error and not in a picture of the wrong scene. The extra wait lets the moment
    // develop, such as 1.5 s after the waves have stopped.
    static void SnapWhen(const std::string& name, const std::function<bool()>& moment, Seconds later = 0s) {
        if (!AdvanceUntil(moment, 600s)) throw std::runtime_error("The round never came to \"" + name + "\"");
        Advance(later);
        gallery::Snap(name);
    }
};

const gallery::Area director([] {
    gallery::Add("modes/rules", [] { Rounds().RulesWindow(); });
    gallery::Add("modes/check_point", [] { Rounds().CheckPointRound(); });
    gallery::Add("modes/evacuation", [] { Rounds().EvacuationRound(); });
    // Its evacuation point lies out of sight of the last gate.
    gallery::Add("modes/evacuation_facility", [] { Rounds().EvacuationRound("Facility"); });
});

}  // namespace

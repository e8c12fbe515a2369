/*
 * Hosts real matches and photographs them for the gallery. One scenario has the player shoot at a
 * fixed horde and lays the course of the fight out as a sheet. The other knocks over a row of
 * zombies, one of each kind, and then waits for a catcher to seize a soldier. Both host the match
 * first, place units relative to a way point or to the player, and then alternate between
 * advancing the clock and capturing.
 */
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "gallery/gallery.h"
#include "player/camera_collider.h"
#include "player/control/player_control.h"
#include "support/hosted_match.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

/// A real match, in which the player and two comrades meet a mixed horde.
class Fight : public HostedMatch {
public:
    void Play(const std::string& map) {
        Host({.map = map, .quiet = true});
        // What a round would have left, in place of the quiet match's plenty.
        AISystem::Director().zbTotalAmount = 108;
        AISystem::Director().huTotalAmount = 8;
        PlayerState& player = GiveHostSoldier();
        const Vector3 here = player.Position();
        // The offsets below are turned by this heading, so x means sideways and z means ahead of
        // the player, whichever map is hosted.
        const Quaternion ahead = LookRotation(Flat(WayPoint(2) - here));
        player.Object().SetRotation(ahead);
        SpawnSoldier({.at = here + ahead * Vector3{-2.2f, 0, 2}, .weaponIndex = 4, .kind = 5});
        SpawnSoldier({.at = here + ahead * Vector3{3.4f, 0, 2.5f}, .weaponIndex = 7, .kind = 2});
        std::vector<Image> pictures{Picture()};

        constexpr int kKinds[] = {0, 0, 3, 0, 2, 5, 0, 4, 1, 0};
        for (int i = 0; i < std::ssize(kKinds); ++i) {
            // Five abreast, each a step further back than the one before: number 7 stands at x = 2
            // * 1.5 - 3 = 0 and z = 22.
            const Vector3 place{static_cast<float>(i % 5) * 1.5f - 3, 0, 15 + static_cast<float>(i)};
            OwnHub().AICreatZbGroup({.targetPos = here + ahead * place,
                                     .zombieHP = 1400,
                                     .zombieDamage = 1,
                                     .zombieSpeed = 4,
                                     .specificity = static_cast<std::uint8_t>(kKinds[i]),
                                     .strength = 30});
        }
        Scene::FindComponent<CameraCollider>()->Aim();
        Advance(2s);
        InputFeed::Press(Input::BoundKey("Fire1"));
        // With the opening picture this makes six, so the sheet has three rows of two. The
        // full-size picture is taken 1.86 s into the firing and gets the plain name, which is why
        // the sheet needs a suffix.
        for (int shot = 0; shot < 5; ++shot) {
            Advance(0.93s);
            pictures.push_back(Picture());
            if (shot == 1) gallery::Snap();
        }
        gallery::Save(gallery::Sheet(pictures, 2), "course");
    }

    /// Every kind of zombie is blown over, and a catcher holds a soldier.
    void Aftermath() {
        Host({.quiet = true});
        // A capture paints the widgets over the view, so the canvases are switched off first.
        for (const auto& canvas : Scene::FindComponents<Canvas>()) canvas->SetEnabled(false);
        const Vector3 here = WayPoint(0);
        Match().freezing = true;
        std::vector<Ref<EnemyState>> zombies;
        // Kind 0 lands at x = -4.5 and kind 5 at 4.5, which centres the row on the point the
        // camera looks at.
        for (int kind = 0; kind < 6; ++kind) {
            zombies.emplace_back(
                SpawnZombie({.at = here + Vector3{static_cast<float>(kind) * 1.8f - 4.5f, 0, 0}, .kind = kind}));
        }
        gallery::Look(here + Vector3{0, 3.2f, 7.5f}, here + kUp * 0.6f);
        for (const auto& zombie : zombies) {
            zombie->ZbUnderAttack(kZero, 0, 0, 1000, EnemyState::DamageType::Default);
            zombie->GrenadeForceSync(here + kForward * 3.0f);
        }
        std::vector<Image> pictures;
        // The waits add up: the pictures show 0.3, 0.7 and 2.7 s after the blast.
        for (const Seconds wait : {0.3s, 0.4s, 2.0s}) {
            Advance(wait);
            pictures.push_back(Picture());
        }

        Advance(4s);
        Match().freezing = false;
        PlayerState& victim = SpawnSoldier({.at = here, .kind = 6});
        SpawnZombie({.at = here + kRight * 1.5f, .hp = 1000000, .damage = 1, .kind = 3, .strength = 40});
        // Running out of time only logs. The last picture is still taken and the sheet saved, but
        // the logged error makes the shot count as failed.
        if (!AdvanceUntil([&] { return victim.isCatched; }, 20s)) Log::Error("The catcher never caught its soldier");
        Advance(0.5s);
        // Both points are in the victim's own frame, so the view fits wherever the struggle has
        // moved it.
        gallery::Look(victim.Object().PointToWorld({4, 1.8f, -1}), victim.Object().PointToWorld({0, 1.3f, 0.4f}));
        pictures.push_back(Picture());
        gallery::Save(gallery::Sheet(pictures, 2));
    }

private:
    static Image Picture() { return gallery::Capture().Resized(896, 504); }

    // Nothing runs through this hook: the shots construct a Fight and call its scenario directly.
    void TestBody() override {}
};

const gallery::Area fights([] {
    for (const char* map : {"Isolated", "DeadBlock"}) {
        gallery::Add(std::string("fight/") + map, [map] { Fight().Play(map); });
    }
    gallery::Add("fight/aftermath", [] { Fight().Aftermath(); });
});

}  // namespace

/*
 * Stages units on the firing range and photographs them, once in a running fight and once as
 * bodies falling one after another. Both start from Prepare, which opens the range and turns off
 * its canvases, and both freeze the match while they set the scene. Only the fight lifts the
 * freeze.
 */
#include "engine/ui/canvas.h"
#include "gallery.h"
#include "support/firing_range.h"

namespace {

/// Units in a real match, with pictures taken in place of checks.
class Skirmish : public FiringRange {
public:
    /// A squad of all classes meets a zombie of every kind.
    void Fight() {
        Prepare();
        // Holds everyone still until both sides are complete, so the first units placed gain no
        // head start.
        Match().freezing = true;
        for (int kind = 0; kind < 7; ++kind) {
            SpawnSoldier({.at = Downrange(static_cast<float>(kind % 2) * 1.5f, static_cast<float>(kind - 3) * 1.2f),
                          .weaponIndex = kind == 4 ? 9 : kind,
                          .kind = kind});
        }
        for (int i = 0; i < 14; ++i) {
            // The sideways places run -3, 0, 3, -1, 2, -2, 1 and repeat, so seven in a row never
            // share a lane. Kinds run 0 to 5 and then 0 again.
            SpawnZombie({.at = Downrange(static_cast<float>(16 + i), static_cast<float>(i * 3 % 7 - 3)),
                         .hp = 2500,
                         .speed = i % 2 == 0 ? 9 : 4,
                         .kind = i % 7 % 6,
                         .strength = 12});
        }
        Match().freezing = false;
        gallery::Look(Downrange(-5, 4) + kUp * 3.5f, Downrange(8) + kUp);
        Advance(2.5s);
        gallery::Snap("contact");
        Advance(5s);
        gallery::Snap("later");
    }

    /// A row for each kind of body: shot in the chest, falling, and at rest.
    void Ragdolls() {
        Prepare();
        Match().freezing = true;
        gallery::Resize(300, 220);
        gallery::Look(Downrange(6.5f, 4.5f) + kUp * 2.2f, Downrange(8.4f) + kUp * 0.7f, 35);
        std::vector<Image> pictures;
        const auto watch = [&](UnitBody& body) {
            for (const Seconds wait : {0.06s, 0.24s, 0.2s, 0.3s, 0.6s, 3.0s}) {
                Advance(wait);
                pictures.push_back(gallery::Capture());
            }
            // All bodies use the same spot, so the next waits until this one is gone, or for 6
            // seconds at most.
            static_cast<void>(AdvanceUntil([&] { return !body.Object().IsActive(); }, 6s));
        };
        for (const int kind : {0, 2, 3, 5}) {
            EnemyState& zombie = SpawnZombie({.at = Downrange(8), .kind = kind});
            zombie.Object().LookAt(Downrange(0));
            zombie.RemoveUnit();
            zombie.GetRagdollPart("Chest", Downrange(0) + kUp);
            watch(zombie);
        }
        PlayerState& soldier = SpawnSoldier({.at = Downrange(8), .kind = 1});
        soldier.RemoveUnit();
        watch(soldier);
        gallery::Save(gallery::Sheet(pictures, 6));
    }

private:
    // GoogleTest leaves this pure virtual, and without a body Skirmish could not be created by
    // hand.
    void TestBody() override {}

    void Prepare() {
        Open();
        for (const auto& canvas : Scene::FindComponents<Canvas>()) canvas->SetEnabled(false);
    }
};

const gallery::Area units([] {
    gallery::Add("units/fight", [] { Skirmish().Fight(); });
    gallery::Add("units/ragdolls", [] { Skirmish().Ragdolls(); });
});

}  // namespace

/*
 * Photographs the loadout menu, the special weapons and the graphics levels on the firing range
 * that the tests use. Each shot makes a Range of its own and calls one public method on it, which
 * opens the match, lets it play and captures. The weapon and graphics shots share a preparation
 * that hides the interface, sets up dummies and aims the camera, whereas the loadout shot keeps
 * the interface because that is its subject.
 */
#include "combat/guns.h"
#include "combat/obstacle_sync.h"
#include "combat/weapons_manager.h"
#include "content/combat/weapon_table.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "frontend/graphics_switches.h"
#include "gallery.h"
#include "player/weapon_allocate_menu.h"
#include "support/firing_range.h"

namespace {

/// The tests' firing range, with pictures taken in place of checks.
class Range : public FiringRange {
public:
    void Loadout() {
        Open();
        Advance(8s);
        WeaponAllocateMenu& menu = *WeaponAllocateMenu::singleton;
        menu.weight = 5;
        menu.ChangeWeapon(2);
        for (const char* tab : {"PrimaryTab", "SecondaryTab", "ResistanceTab", "PerkTab"}) {
            // The tab's object name is also the picture's name, so renaming the object breaks the
            // lookup and the list together.
            menu.menu->FindDescendant(tab)->Get<Button>()->Click();
            Advance(0.3s);
            gallery::Snap(tab);
        }
    }

    /// Each weapon that is more than a bullet, a moment after the shot and again once that has landed.
    void SpecialWeapons() {
        Prepare();
        PlayerState& soldier = SpawnSoldier({.at = Downrange(0)});
        soldier.CancelAllTimers();  // It shoots only when told to.
        soldier.Object().LookAt(Downrange(10));
        gallery::Resize(480, 270);
        std::vector<Image> pictures;
        for (const content::WeaponRow& weapon : content::WeaponTable()) {
            // Leaves out plain guns: those with no muzzle entry that are neither incendiary nor
            // gatling.
            if (weapon.muzzle.empty() && !weapon.incendiaryRounds && !weapon.gatling) continue;
            soldier.ReplaceWeapon(weapon.key);
            Advance(1s);
            // Aims 1.4 m above the ground at 11 m, where Prepare() has put a dummy straight ahead.
            soldier.gunScript->AIFire(soldier.gunScript->gunsFire->Position(), Downrange(11) + kUp * 1.4f);
            // A projectile gets longer, so that it is caught in flight and not still at the
            // barrel.
            Advance(weapon.projectile ? 0.16s : 0.04s);
            pictures.push_back(gallery::Capture());
            Advance(0.6s);
            pictures.push_back(gallery::Capture());
            soldier.gunScript->ForceStopFire();
            // A long pause between weapons, so that the effects of one shot can fade before the
            // next is pictured.
            Advance(13s, 0.05s);
        }
        // Two pictures for each weapon, so a row of four shows two weapons.
        gallery::Save(gallery::Sheet(pictures, 4));
    }

    void GraphicsLevels() {
        Prepare();
        SpawnSoldier({.at = Downrange(1), .weaponIndex = 4, .kind = 1});
        ObstacleSync::Place(OwnHub().obstacleSync, ObstacleSync::kSentryGun, Downrange(6, 3.5f), LookRotation(lane));
        WeaponsManager::weaponsManagerScript->CreatGunStandard("RailGun", Downrange(3, 2) + kUp);
        Camera::Main()->Object().Add<Antialiasing>();
        auto& effects = Camera::Main()->Object().Add<ImageEffectManager>();
        for (int level = 0; level <= 3; ++level) {
            // Stored before ChangeEffect(), which is not told the level as an argument.
            Store().graphicsLevel = level;
            effects.ChangeEffect();
            Advance(2.5s);
            gallery::Snap(std::to_string(level));
        }
    }

private:
    // GoogleTest leaves TestBody() abstract, so an empty one is needed to create the fixture
    // directly. Its runner takes no part here and does not call SetUp or TearDown.
    void TestBody() override {}

    void Prepare() {
        Open();
        for (const auto& canvas : Scene::FindComponents<Canvas>()) canvas->SetEnabled(false);
        // The first pair fixes the element type as two floats, which lets the others be written in
        // bare braces.
        for (const auto& [metres, aside] : {std::pair{11.0f, 0.0f}, {13, -2}, {14, 1.5f}}) Dummy(metres, aside);
        gallery::Look(Downrange(-2.5f, 3) + kUp * 2.6f, Downrange(8) + kUp);
    }
};

const gallery::Area combat([] {
    gallery::Add("combat/loadout", [] { Range().Loadout(); });
    gallery::Add("combat/special_weapons", [] { Range().SpecialWeapons(); });
    gallery::Add("combat/graphics_level", [] { Range().GraphicsLevels(); });
});

}  // namespace

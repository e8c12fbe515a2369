/*
 * Plays a sandbox match as a host without a soldier, who places and deletes things by menu, view
 * and key. The helpers do what a player would: choose a type, look at a spot, tap the key, then
 * wait for the result. The tests also cover the unit totals, which decide whether more soldiers
 * can be had, and the windows' keys.
 */
#include "combat/obstacle_sync.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/spawner.h"
#include "director/wave_manager.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "player/player_test.h"
#include "player/unit_spawn_menu.h"
#include "units/enemy_state.h"

namespace {

using UnitType = UnitSpawnMenu::UnitType;

/// The host floats over the soldiers' start.
class Sandbox : public HostedMatch {
protected:
    void SetUp() override {
        Host({.mode = Rules::Preset::Sandbox, .quiet = true});
        Advance(7s);
        // One up and three back from the first way point, where things are placed by default, so
        // that they come into view.
        Controller().ResetObserverPosition(WayPoint(0) + Vector3(0, 1, -3));
        Advance(0.1s);
    }

    // The type must be set and the view turned before the key is tapped, as the key acts on both.
    static void Place(UnitType type, Vector3 at = WayPoint(0)) {
        UnitSpawnMenu::unitSpawnMenuScript->unitTypeUI->SetValue(static_cast<int>(type));
        LookAt(at);
        Tap(Key::C);
        Advance(3s);
    }

    static void Delete(const SceneObject& thing) {
        // Looks 0.6 above the thing's origin, to meet its body and not the ground at its feet.
        LookAt(thing.Position() + kUp * 0.6f);
        Tap(Key::X);
        Advance(8s);
    }

    static std::vector<Ref<Spawner>> PlacedSpawnPoints() {
        auto points = Scene::FindComponents<Spawner>();
        // Drops the spawners that belong to the system, leaving those placed by hand.
        std::erase_if(points, [](const auto& point) { return *point->systemSpawner; });
        return points;
    }
};

TEST_F(Sandbox, TheHostPlacesAndDeletesEachKindOfThing) {
    // Freezes the units, so that they stay where they are placed until they are deleted; the same
    // key thaws them at the end.
    Tap(Key::Digit1);
    EXPECT_TRUE(Match().freezing);

    Place(UnitType::Soldier);
    ASSERT_EQ(Match().soldierPool.size(), 1u);
    Delete(Match().soldierPool[0]->Object());
    EXPECT_THAT(Match().soldierPool, testing::IsEmpty());

    Dropdown& health =
        *UnitSpawnMenu::unitSpawnMenuScript->zombieMenu->GetAllInChildren<Dropdown>(Inactive::Include).at(2);
    health.SetValue(3);
    Place(UnitType::Zombie);
    ASSERT_EQ(Match().zombiePool.size(), 1u);
    // The dropdown's text is itself the number, so the zombie is held to whatever the fourth entry
    // says.
    EXPECT_EQ(Match().zombiePool[0]->hp, std::stof(health.SelectedText()));
    Delete(Match().zombiePool[0]->Object());
    EXPECT_THAT(Match().zombiePool, testing::IsEmpty());

    Place(UnitType::Obstacle);
    const Ref<ObstacleSync> obstacle = Scene::FindComponent<ObstacleSync>();
    ASSERT_TRUE(obstacle && obstacle->Obstacle());
    Delete(*obstacle->Obstacle());
    // The reference turns empty once its object is destroyed.
    EXPECT_FALSE(obstacle);

    // With both totals at 0 there are no units left for the new spawner to bring.
    AISystem::aiSystemSript->aiMain->zbTotalAmount = AISystem::aiSystemSript->aiMain->huTotalAmount = 0;
    Place(UnitType::Spawner, WayPoint(0) + Vector3(0, 0, -2.5f));
    ASSERT_EQ(PlacedSpawnPoints().size(), 1u);
    Delete(PlacedSpawnPoints()[0]->Object());
    EXPECT_THAT(PlacedSpawnPoints(), testing::IsEmpty());

    // Everything placed is gone by now, so the key finds no target and says so.
    Tap(Key::X);
    EXPECT_EQ(Controller().attention->text, TextOf(Line::NothingToDelete));
    Tap(Key::Digit1);
    EXPECT_FALSE(Match().freezing);
}

TEST_F(Sandbox, ItsUnitsCountAsEndlessUntilTheirTotalIsSet) {
    EXPECT_EQ(Controller().zombieAmountUI->text, "∞");
    EXPECT_EQ(Controller().humanAmountUI->text, "∞");
    AISystem::aiSystemSript->aiMain->zbTotalAmount = 12;
    // The display follows the total with a delay, so a little over a second is allowed.
    Advance(1.1s);
    EXPECT_EQ(Controller().zombieAmountUI->text, "12");
}

TEST_F(Sandbox, TheHostGetsASoldierOfItsOwnOnlyWhileSomeAreLeft) {
    // A reference, so it shows the live total as soldiers are placed.
    int& left = AISystem::aiSystemSript->aiMain->huTotalAmount;
    left = 1;
    UnitSpawnMenu::unitSpawnMenuScript->controller = UnitSpawnMenu::kOwnSoldier;
    Place(UnitType::Soldier);
    ASSERT_TRUE(Controller().Soldier());
    EXPECT_EQ(left, 0);

    // The host gives up its only soldier and goes back over the start. With none left, the second
    // try must yield a notice, no soldier, and a place button that is still there.
    Tap(Key::Z);
    Advance(6s);
    Controller().ResetObserverPosition(WayPoint(0) + Vector3(0, 1, -3));
    Place(UnitType::Soldier);
    EXPECT_FALSE(Controller().Soldier());
    EXPECT_EQ(Controller().attention->text, TextOf(Line::NoMoreHumans));
    EXPECT_TRUE(Controller().observerButtons[PlayerControl::kPlaceButton]->ActiveSelf());
}

TEST_F(Sandbox, ItsWindowsOpenAndCloseByTheirKeysAndAResetEndsTheWave) {
    for (const Key key : {Key::Digit2, Key::Digit3}) {
        Tap(key);
        EXPECT_EQ(Store().cursorMenus, 1);
        Tap(key);
        EXPECT_EQ(Store().cursorMenus, 0);
    }
    // The reset is used from its open window, and must close that as well as end the wave.
    Tap(Key::Digit3);
    Controller().RulesMenuReset();
    EXPECT_EQ(Store().cursorMenus, 0);
    EXPECT_TRUE(AdvanceUntil([] { return !WaveManager::waveManagerScript->waveStarted; }, 1s));
}

}  // namespace

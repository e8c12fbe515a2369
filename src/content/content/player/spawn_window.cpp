/*
 * Builds the window that sets what the player spawns. Its dropdowns report to handlers of one
 * UnitSpawnMenu, which is added to the canvas first because the pages read their starting values
 * from it. The first dropdown picks the kind of unit; below it four pages share the body, and all
 * but the soldiers' start hidden, to match that dropdown's first option.
 */
#include "content/combat/weapon_table.h"
#include "content/player/sections.h"
#include "engine/ui/dropdown.h"
#include "frontend/name_lines.h"
#include "player/control/player_control.h"
#include "player/unit_spawn_menu.h"

namespace content {
namespace {

using Options = std::vector<ui::Words>;
using Menu = UnitSpawnMenu;

/// The dropdowns of one kind of thing. Each starts on the menu's default.
struct Page {
    ui::Node Choice(Line caption, const Options& options, void (Menu::*handler)(const Dropdown&), int start = 0) const {
        const auto dropdown = column.Field(caption).Dropdown(options, start);
        // The handler gets the Dropdown by reference, so it reads the choice of the moment and not
        // a copy from when the window was built. It is bound to the menu and not to the Page,
        // which is only a temporary.
        return dropdown.OnChange(menu, handler, std::cref(dropdown.Get<Dropdown>()));
    }

    void Number(Line caption, const std::vector<int>& numbers, void (Menu::*handler)(const Dropdown&),
                int start) const {
        Options options;
        for (const int number : numbers) options.push_back(std::to_string(number));
        // Here `start` is a value, while Choice wants an index: 100 in {50, 100, 250} becomes 1.
        // The value must be in the list, as a missing one gives the list's size, one past the last
        // option.
        Choice(caption, options, handler, static_cast<int>(std::ranges::find(numbers, start) - numbers.begin()));
    }

    ui::Node column;
    Menu& menu;
};

ui::Node SoldierPage(const Page& page) {
    Options weapons, resistances;
    // Both weapon dropdowns list the table in its own order, so menu.weapon and menu.weaponSec
    // must be indexes into WeaponTable.
    for (const auto& weapon : WeaponTable()) weapons.push_back(weapon.key);
    // Ten steps, from 0% to 90%.
    for (int percent = 0; percent <= 90; percent += 10) resistances.push_back(fmt::format("{}%", percent));
    page.Choice(Line::RuleBehaviour, {Line::RuleHold, Line::RuleFollow, Line::RuleWander, Line::PlaceMyself},
                &Menu::ChangeController);
    page.Choice(Line::Primary, weapons, &Menu::ChangeWeapon, page.menu.weapon);
    page.Choice(Line::Secondary, weapons, &Menu::ChangeWeaponSec, page.menu.weaponSec);
    page.Choice(Line::Resistance, resistances, &Menu::ChangeResistance);
    page.Choice(Line::Characters, {kClassLines.begin(), kClassLines.end()}, &Menu::ChangeSoldierSpecificity);
    return page.column;
}

ui::Node ZombiePage(const Page& page) {
    const Menu& menu = page.menu;
    page.Choice(Line::RuleKind,
                {Line::RuleCommon, Line::RuleStealth, Line::RuleSpitter, Line::RuleNightmare, Line::RuleCorroded,
                 Line::RuleCrawler},
                &Menu::ChangeZombieSpecificity);
    page.Choice(Line::RuleBehaviour, {Line::RuleWander, Line::RuleProwl, Line::RuleAttack},
                &Menu::ChangeZombieAggression);
    // When a default in UnitSpawnMenu changes, the new value must be among the numbers offered
    // here.
    page.Number(Line::Health, {50, 100, 250, 500, 1000, 2500, 5000, 10000, 50000}, &Menu::ChangeZombieHp, menu.zbHp);
    page.Number(Line::Damage, {1, 5, 10, 20, 35, 50, 100}, &Menu::ChangeZombieDamage, menu.zbDamage);
    page.Choice(Line::RuleSpeed, {Line::RuleWalk, Line::RuleJog, Line::RuleSprint}, &Menu::ChangeZombieSpeed);
    page.Number(Line::RuleStrength, {0, 3, 6, 10, 20, 40}, &Menu::ChangeZombieStrength, menu.zbStrength);
    page.Number(Line::RuleReward, {0, 25, 50, 100, 250, 500}, &Menu::ChangeZombieReward, menu.zbReward);
    return page.column;
}

ui::Node SpawnPointPage(const Page& page) {
    page.Choice(Line::RuleKind, {Line::SpawnBothSides, Line::Zombies, Line::Soldiers}, &Menu::ChangeSpawnType);
    // Yes comes first, and so is what the dropdown starts on.
    page.Choice(Line::SpawnAlways, {Line::Yes, Line::No}, &Menu::ChangeForceSpawn);
    return page.column;
}

ui::Node ObstaclePage(const Page& page) {
    page.Choice(
        Line::RuleKind,
        {Line::ObstacleBarrier, Line::ObstacleWall, Line::ObstacleSpikes, Line::ObstacleSentry, Line::ObstacleWire},
        &Menu::ChangeObstacleType);
    return page.column;
}

}  // namespace

void AddSpawnWindow(ui::Node canvas, PlayerControl& control) {
    auto& menu = canvas.Add<Menu>();
    const auto window = ui::Dialog(canvas, "UnitSpawnMenu", Line::SpawnMenu, 540, 520);
    control.unitSpawnMenu = window.root;
    window.header.Button(Line::Close, control, &PlayerControl::UnitSpawnMenuOnClick).Hotkey(Key::Digit2).Width(150);

    menu.unitTypeUI = Page{window.body, menu}.Choice(
        Line::RuleType, {Line::Soldier, Line::Zombie, Line::SpawnPointKind, Line::ObstacleKind}, &Menu::ChangeUnitType);
    window.body.Divider();
    // Each call adds a new column to the window's body. The page functions return that column, so
    // that it can be hidden and kept by the menu.
    const auto page = [&](const char* name) { return Page{window.body.AddColumn(name, 8), menu}; };
    menu.soldierMenu = SoldierPage(page("SoldierMenu"));
    menu.zombieMenu = ZombiePage(page("ZombieMenu")).Hidden();
    menu.spawnerMenu = SpawnPointPage(page("SpawnerMenu")).Hidden();
    menu.obstacleMenu = ObstaclePage(page("ObstacleMenu")).Hidden();
}

}  // namespace content

/*
 * Fills the loadout entries and opens their menu when `heroLoadoutDue` is raised, then records the
 * player's answer. Taking an entry stores its index and marks the weapons as allocated; declining
 * opens the ordinary loadout menu and tells the host. Both ways close the menu through
 * `ShowMenuPanel`, which keeps the count of open menus right.
 */
#include "player/hero_menu.h"

#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/languages.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "player/control/player_control.h"
#include "player/menu_panel.h"
#include "player/weapon_allocate_menu.h"

void HeroMenu::TurnOnMenu() {
    if (NetworkPlayerCtrl::networkCtrl && !(net::IsServer() && RulesMenu::singleton->freeSpawnUnit))
        ShowMenuPanel(*menu, true);
}

void HeroMenu::OnWake() {
    singleton = this;
    WaveManager::heroLoadoutDue.Add(*this, [this] {
        RefreshCharacterIcon();
        TurnOnMenu();
    });
}

void HeroMenu::RefreshCharacterIcon() {
    const auto& heroes = DataTemp::dataTemp->heroItems;
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        SceneObject& entry = *menuItems[i];
        // Entries beyond the number of heroes are hidden: with 3 entries and 2 heroes, the third
        // is switched off and left unfilled.
        entry.SetActive(i < heroes.size());
        if (i >= heroes.size()) continue;
        const HeroItem& hero = heroes[i];
        // Classes count from 1, so class 1 takes portraits[0] and class 6 portraits[5]; with any
        // other number the entry keeps the picture it had.
        if (hero.character >= 1 && hero.character <= portraits.size())
            entry.Find("Icon")->Get<Picture>()->sprite = portraits[hero.character - 1];
        entry.Find("Content/Text")->Get<Label>()->text = Describe(hero);
        entry.Find("Content/Weapons")->Get<Label>()->text = hero.primaryWeapon + " + " + hero.secondaryWeapon;
    }
}

std::string HeroMenu::Describe(const HeroItem& hero) {
    // A match that was started without the title scene has no chosen language.
    const auto descriptions = Languages::singleton ? Languages::singleton->GetHeroItemDesText()
                                                   : Languages::ReadLanguageText("HeroItemDes/HeroItemDes_en");
    if (hero.desIndex < 0 || hero.desIndex >= std::ssize(descriptions)) return "Error";
    // To a hundredth, or 1.1 - 1 would read as 10.00002 percent.
    const auto percent = [](float share) { return FloatToText(std::round(share * 10'000) / 100); };
    // Factors are turned into changes in percent: a reload of 0.8 gives 20, a damage of 1.1 gives
    // 10. The pattern is known only at run time, so a malformed one throws here instead of failing
    // the build.
    return fmt::format(fmt::runtime(descriptions[hero.desIndex]), percent(hero.resistance), percent(hero.ammo),
                       percent(1 - hero.reload), percent(hero.damage - 1), percent(hero.downSpeed - 1),
                       percent(hero.knockback - 1), hero.regeneration);
}

void HeroMenu::Apply(int index) {
    DataTemp::dataTemp->pickedHeroItemIndex = index;
    PlayerControl::singleton->SetWeaponAllocated(true);
    ShowMenuPanel(*menu, false);
}

void HeroMenu::GiveUp() {
    ShowMenuPanel(*menu, false);
    WeaponAllocateMenu::singleton->TurnOnMenu();
    if (NetworkPlayerCtrl::networkCtrl) NetworkPlayerCtrl::networkCtrl->ToHost<&NetworkPlayerCtrl::CmdGiveUpHero>();
}

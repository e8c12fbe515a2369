/*
 * Steps the player's choice of grenade or character to the next available one. Each change goes
 * into the live value in the database first, and the icons are then redrawn from it; the saved
 * choice is not written here.
 */
#include "frontend/inventory/loadout_selectors.h"

#include "match/data_base.h"
#include "player/weapon_allocate_menu.h"

namespace {

/// A choice that is not in the list stays.
void Cycle(std::uint8_t& choice, const std::vector<std::uint8_t>& available) {
    auto place = std::ranges::find(available, choice);
    // From {1, 3, 4}, 1 leads to 3, and 4 back to 1. An empty list finds nothing and changes
    // nothing.
    if (place != available.end()) choice = ++place == available.end() ? available.front() : *place;
}

/// The icons are numbered from 1. False when none has that number.
bool ShowIcon(std::initializer_list<Ref<SceneObject>> icons, int chosen) {
    int number = 0;
    // A choice of 2 shows the second icon alone; 0 hides them all.
    for (const auto& icon : icons) icon->SetActive(++number == chosen);
    return chosen >= 1 && chosen <= number;
}

}  // namespace

void ChangeItem::OnChangeItem() {
    Cycle(DataBase::dataBaseScript->equipment, DataBase::dataBaseScript->availableItem);
    RefreshItemIcon();
}

void ChangeItem::RefreshItemIcon() {
    if (!ShowIcon({fragIcon, incendiaryIcon, molotovIcon}, DataBase::dataBaseScript->equipment))
        Object().SetActive(false);
}

void ChangePerk::OnChangePerk() {
    Cycle(DataBase::dataBaseScript->humanSkin, DataBase::dataBaseScript->availableSkin);
    RefreshPerkIcon();
}

void ChangePerk::RefreshPerkIcon() {
    ShowIcon({rangerIcon, swatIcon, mercenaryIcon, northIcon, deltaIcon, eliteIcon},
             DataBase::dataBaseScript->humanSkin);
    // The loadout menu must exist by the time this component starts, because the start comes
    // through here too.
    WeaponAllocateMenu::singleton->RefreshPerkInfo();
    WeaponAllocateMenu::singleton->ShowPerkDescription();
}

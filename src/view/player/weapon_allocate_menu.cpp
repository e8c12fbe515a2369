/*
 * Lets the player spend a budget of weight on two weapons, a resistance level and a perk level.
 * `weight` is what remains unspent: each change gives back the old choice and charges the new one,
 * then ShowChoices refreshes the texts. The items' buttons read the menu through `singleton` and
 * bar what the rest cannot pay for. WaveManager's events hand out new weight and open the menu.
 */
#include "player/weapon_allocate_menu.h"

#include <algorithm>

#include "combat/guns.h"
#include "combat/weapons_manager.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "frontend/name_lines.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "player/control/player_control.h"
#include "player/menu_panel.h"

namespace {

using SelectedType = WeaponAllocateMenu::SelectedType;

// Level 3 shows as 15%.
constexpr int kResistancePercentPerLevel = 5;
/// The weapon whose numbers show when the host's arrive.
constexpr int kDefaultPrimaryIndex = 10;
/// By skin; 0 for a perk that is shown as a level.
constexpr int kPerkPercentPerLevel[] = {10, 5, 8, 0, 0, 10, 6};
/// Weights and their growth come from the host, and are kept where sums of them cannot overflow.
constexpr int kMostWeight = 1'000'000;

int Bounded(std::int64_t weight) { return static_cast<int>(std::clamp<std::int64_t>(weight, 0, kMostWeight)); }
DataBase& Profile() { return *DataBase::dataBaseScript; }
const Guns& Registered(int index) { return *WeaponsManager::weaponsManagerScript->GunAt(index); }
bool IsWeaponTab(SelectedType tab) { return tab == SelectedType::Primary || tab == SelectedType::Secondary; }

// The host's numbers come first; an index outside its list falls back to the gun's own, and then
// has to be a registered one.
const WeaponStats& StatsOf(int index) {
    const auto& fromHost = DataTemp::dataTemp->weaponStatsTemp;
    if (index >= 0 && index < std::ssize(fromHost)) return fromHost[index];
    return Registered(index);
}

}  // namespace

void WeaponAllocateMenu::OnWake() {
    singleton = this;
    DataTemp::weaponStatsReceived.Add(*this, [this] { ShowWeaponStats(kDefaultPrimaryIndex); });
    // The asker gets its answer through the reference.
    WaveManager::loadoutOpenAsked.Add(*this, [this](bool& open) { open = IsMenuOpened(); });
    WaveManager::loadoutDue.Add(*this, &WeaponAllocateMenu::TakeLoadoutDue);
    WaveManager::extraWeightGained.Add(*this, &WeaponAllocateMenu::AddOneWeight);
}

void WeaponAllocateMenu::TakeLoadoutDue(std::int64_t startWeight, bool hero) {
    // The growth comes before the start weight, which replaces it the first time and is ignored
    // later. With a start of 20 and a growth of 5, the first loadout has 20 and the next, if
    // nothing was spent, 25.
    AddWeight();
    InitialStartWeight(startWeight);
    WeightCheck();
    ShowWeightRemaining();
    // A hero gets the weight as well, but the menu stays closed.
    if (!hero) TurnOnMenu();
}

void WeaponAllocateMenu::OnStart() {
    SelectPrimary(primaryTab);
    ShowPerkDescription();
    ShowChoices();
    std::ranges::sort(Profile().availableSkin);
    std::ranges::sort(Profile().availableItem);
}

void WeaponAllocateMenu::TurnOnMenu() {
    if (!NetworkPlayerCtrl::networkCtrl) return;
    if (net::IsServer() && RulesMenu::singleton->freeSpawnUnit) return;
    ShowMenuPanel(*menu, true);
}

void WeaponAllocateMenu::Apply() {
    PlayerControl::singleton->weaponAllocated = true;
    ShowMenuPanel(*menu, false);
}

void WeaponAllocateMenu::InitialStartWeight(std::int64_t startWeight) {
    // The flag is set on the first call, whatever the weight, so later calls leave the remainder
    // alone.
    if (!std::exchange(weightInitialized, true)) weight = Bounded(startWeight);
}

void WeaponAllocateMenu::AddWeight() { weight = Bounded(weight + Bounded(RulesMenu::singleton->weightGrow)); }

void WeaponAllocateMenu::ShowWeightRemaining() { weightText->text = std::to_string(weight); }

int WeaponAllocateMenu::WeightOf(int index) const { return Bounded(StatsOf(index).weight); }

int WeaponAllocateMenu::GetSelectWeaponWeight() const { return WeightOf(IndexInOpenTab()); }

// The tab that is already open is left as it is. At the first call there is no old tab to
// recolour. `selectedType` changes before the panels and numbers below, which depend on it.
void WeaponAllocateMenu::Select(SelectedType type, Ref<SceneObject> tab) {
    if (tab == selectedTypeObj) return;
    if (selectedTypeObj) selectedTypeObj->Get<Button>()->SetColor(unselectedColor);
    tab->Get<Button>()->SetColor(selectedColor);
    selectedTypeObj = tab;
    selectedType = type;

    weaponListPanel->SetActive(IsWeaponTab(type));
    weaponStatsPanel->SetActive(IsWeaponTab(type));
    resistancePanel->SetActive(type == SelectedType::ResistanceFactor);
    perkPanel->SetActive(type == SelectedType::PerkFactor);
    ShowWeaponStats(IndexInOpenTab());
    WeightCheck();
}

void WeaponAllocateMenu::ChangeWeapon(int index) {
    if (!IsWeaponTab(selectedType)) return;
    // Has to come before the index changes, while the old weapon can still be given back: with 3
    // left, going from a weapon of 5 to one of 7 leaves 1.
    weight += GetSelectWeaponWeight() - WeightOf(index);
    (selectedType == SelectedType::Primary ? primaryIndex : secondaryIndex) = index;
    ShowWeaponStats(index);
    ShowChoices();
}

// Works on either level through the reference, at one weight a level. From level 2 with 4 left, a
// step of 1 gives level 3 and 3 left, a step of -1 level 1 and 5 left. A step out of the range
// changes nothing.
void WeaponAllocateMenu::ChangeLevel(int& level, int step) {
    if (level + step < 0 || level + step > kHighestLevel) return;
    level += step;
    weight -= step;
    ShowChoices();
}

void WeaponAllocateMenu::ShowChoices() {
    primaryText->text = Registered(primaryIndex).Object().name;
    secondaryText->text = Registered(secondaryIndex).Object().name;
    resistanceText->text = resistanceText2->text = fmt::format("{}%", resistanceFactor * kResistancePercentPerLevel);
    RefreshPerkInfo();
    ShowWeightRemaining();
    WeightCheck();
}

void WeaponAllocateMenu::ShowWeaponStats(int index) {
    // Registered follows the pointer unchecked, so an unknown index has to end here.
    if (!WeaponsManager::weaponsManagerScript->GunAt(index)) return;
    const WeaponStats& stats = StatsOf(index);
    damageText->text = FloatToText(stats.damage) + (stats.bullets > 1 ? fmt::format("x{}", stats.bullets) : "");
    // Replaces the text set just above, so it has to stay after it.
    if (Registered(index).lifeLost) damageText->text = "(600-HPx5)x6";
    fireRateText->text = FloatToText(stats.fireRate) + "s";
    accuracyText->text = fmt::format("{}%", stats.accuracy);
    ammoText->text = fmt::format("{}/{}", stats.ammo, stats.maxAmmo);
    reloadTimeText->text = FloatToText(stats.reloadTime) + "s";
    stunText->text = fmt::format("{}s({}%)", FloatToText(stats.lagTime), stats.lagProb);
    // The distance is shown halved: a `knockBack` of 4 reads as 2 metres.
    knockbackText->text = fmt::format("{}m({}%)", FloatToText(stats.knockBack / 2), stats.knockBackProb);
}

void WeaponAllocateMenu::ShowPerkDescription() {
    if (Profile().humanSkin < kPerkLines.size()) perkDesText->text = TextOf(kPerkLines[Profile().humanSkin]);
}

void WeaponAllocateMenu::RefreshPerkInfo() {
    if (Profile().humanSkin >= std::size(kPerkPercentPerLevel)) return;
    // At level 3, skin 0 shows 30%, while skin 3, whose entry is 0, shows Lv.3. A skin beyond the
    // table leaves the texts as they were.
    const int percent = kPerkPercentPerLevel[Profile().humanSkin];
    perkText->text = perkText2->text =
        percent > 0 ? fmt::format("{}%", percent * perkFactor) : fmt::format("Lv.{}", perkFactor);
}

void WeaponAllocateItem::OnStart() {
    WeaponAllocateMenu::weightEvent.Add(*this, &WeaponAllocateItem::Check);
    // Sets the button at once, without waiting for the first event.
    Check();
}

void WeaponAllocateItem::Check() {
    const WeaponAllocateMenu& menu = *WeaponAllocateMenu::singleton;
    // A level costs one weight, so raising needs some left; lowering gives weight back and needs
    // only a level above 0.
    const auto canRaise = [&](int level) { return level < WeaponAllocateMenu::kHighestLevel && menu.weight > 0; };
    switch (itemType) {
        case ItemType::None: button->interactable = false; break;
        case ItemType::Weapon: CheckWeapon(menu); break;
        case ItemType::ResistanceAdd: button->interactable = canRaise(menu.resistanceFactor); break;
        case ItemType::ResistanceSubtract: button->interactable = menu.resistanceFactor > 0; break;
        case ItemType::PerkAdd: button->interactable = canRaise(menu.perkFactor); break;
        case ItemType::PerkSubtract: button->interactable = menu.perkFactor > 0; break;
    }
}

void WeaponAllocateItem::CheckWeapon(const WeaponAllocateMenu& menu) {
    weightText->text = std::to_string(menu.WeightOf(weaponIndex));
    // On the other tabs only the weight is brought up to date, and the item stays shown or hidden
    // as it was.
    if (!IsWeaponTab(menu.selectedType)) return;
    Object().SetActive(Registered(weaponIndex).secondaryWeapon == (menu.selectedType == SelectedType::Secondary));
    const bool chosen = weaponIndex == menu.primaryIndex || weaponIndex == menu.secondaryIndex;
    // The same sum as in ChangeWeapon, which keeps the remainder from falling below 0: with 3 left
    // and a weapon of 5 in hand, one of 8 can be had and one of 9 cannot. A weapon already in
    // either slot cannot be chosen again.
    button->interactable = !chosen && menu.weight + menu.GetSelectWeaponWeight() >= menu.WeightOf(weaponIndex);
}

#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;
class Label;

/// The loadout that the local player buys before each wave: two weapons, resistance and perk, from a weight budget.
class WeaponAllocateMenu : public Component {
public:
    enum class SelectedType { Primary, Secondary, ResistanceFactor, PerkFactor };

    static constexpr int kHighestLevel = 10;

    static inline Ref<WeaponAllocateMenu> singleton;
    /// Makes every button work out whether it can be afforded.
    static inline Event<> weightEvent;

    Ref<SceneObject> menu;
    /// The button of the tab that is open at first.
    Ref<SceneObject> primaryTab;
    Ref<SceneObject> weaponListPanel, weaponStatsPanel, resistancePanel, perkPanel;
    Ref<Label> weightText, primaryText, secondaryText;
    Ref<Label> resistanceText, resistanceText2, perkText, perkText2, perkDesText;
    Ref<Label> damageText, fireRateText, accuracyText, ammoText, reloadTimeText, stunText, knockbackText;
    Color selectedColor, unselectedColor;

    /// What is left of the budget.
    int weight = 1;
    int primaryIndex = 10;
    int secondaryIndex = 40;
    int resistanceFactor = 0;
    int perkFactor = 0;
    SelectedType selectedType = SelectedType::Primary;

    /// Not for a host that places units freely.
    void TurnOnMenu();
    bool IsMenuOpened() const { return menu->ActiveSelf(); }
    void Apply();

    /// Only the first call counts.
    void InitialStartWeight(std::int64_t startWeight);
    void AddWeight();
    void AddOneWeight() { ++weight; }
    void WeightCheck() { weightEvent.Raise(); }
    void ShowWeightRemaining();

    // Each takes the tab's button, to highlight it.
    void SelectPrimary(Ref<SceneObject> tab) { Select(SelectedType::Primary, tab); }
    void SelectSecondary(Ref<SceneObject> tab) { Select(SelectedType::Secondary, tab); }
    void SelectResistance(Ref<SceneObject> tab) { Select(SelectedType::ResistanceFactor, tab); }
    void SelectPerk(Ref<SceneObject> tab) { Select(SelectedType::PerkFactor, tab); }

    void ChangeWeapon(int index);
    void AddResistanceFactor() { ChangeLevel(resistanceFactor, 1); }
    void SubtractResistanceFactor() { ChangeLevel(resistanceFactor, -1); }
    void AddPerkFactor() { ChangeLevel(perkFactor, 1); }
    void SubtractPerkFactor() { ChangeLevel(perkFactor, -1); }

    /// From the host's numbers when it has sent them for that weapon, else from this peer's own.
    void ShowWeaponStats(int index);
    void ShowPerkDescription();
    void RefreshPerkInfo();
    /// What giving up the open tab's weapon would refund.
    int GetSelectWeaponWeight() const;
    int WeightOf(int index) const;
    int IndexInOpenTab() const { return selectedType == SelectedType::Secondary ? secondaryIndex : primaryIndex; }

private:
    void OnWake() override;
    void TakeLoadoutDue(std::int64_t startWeight, bool hero);
    void OnStart() override;
    void Select(SelectedType type, Ref<SceneObject> tab);
    void ChangeLevel(int& level, int step);
    void ShowChoices();

    Ref<SceneObject> selectedTypeObj;
    bool weightInitialized = false;
};

/// One button of the loadout menu, which is usable only while it can be afforded.
class WeaponAllocateItem : public Component {
public:
    enum class ItemType { None, Weapon, ResistanceAdd, ResistanceSubtract, PerkAdd, PerkSubtract };

    ItemType itemType = ItemType::None;
    int weaponIndex = 0;
    Ref<Label> weightText;
    Ref<Button> button;

private:
    void OnStart() override;
    void Check();
    void CheckWeapon(const WeaponAllocateMenu& menu);
};

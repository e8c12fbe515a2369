#pragma once

#include <map>
#include <string>

#include "combat/weapon_stats.h"
#include "engine/scene/component.h"

class Label;
class MilitaryMenu;
class Slider;

/// The price tag on a weapon's button. Every second one gets a discount when it starts.
class GunInfo : public Component {
public:
    float cost = 0;
    Ref<Label> costUI;

    /// Lowers the price to that share of it.
    void Discount(float sellPercent);

private:
    void OnStart() override;
};

/// Shows the numbers of weapons, and buys them into the military menu's stock.
class StoreMenu : public Component {
public:
    struct Record {
        WeaponStats stats;
        int recoil = 0;
    };

    /// By the name of the weapon's button.
    std::map<std::string, Record> records;
    Ref<MilitaryMenu> militaryMenu;

    Ref<Label> damage, fireRate, recoil, stun, knockBack, ammo;
    Ref<Label> amount, total, amountSure, totalSure;
    Ref<Slider> slider;
    /// Dims the screen behind the other windows.
    Ref<SceneObject> sure;
    Ref<SceneObject> enough, notEnough, selectGun, checkGun;

    /// Selects the weapon of a button, or deselects it when it is selected.
    void Gun(Ref<SceneObject> gun);
    void AmountVC();
    /// Asks for confirmation, or says why nothing can be bought.
    void Buy();
    void Yes();
    void No();

private:
    void OnStart() override;
    float Cost() const;
    void ShowNumbers();

    Ref<SceneObject> lastGun;
    Record gunAttribute;
    float gunCost = 0;
};

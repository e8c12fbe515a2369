#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Label;
class Slider;

/// A sum as the shop shows it: "1500C".
std::string CreditsText(float credits);

/// The player's credits, mercenaries and stock of weapons. They last as long as the title scene.
class MilitaryMenu : public Component {
public:
    struct Stock {
        /// Named after the weapon, with the label "Amount" below it.
        Ref<SceneObject> row;
        int amount = 0;
    };

    float money = 0;
    int mercenaries = 15;
    float mercenaryCost = 1500;
    std::vector<Stock> weaponStored;

    Ref<Label> moneyV, mercenariesV, amountV, totalV, sureM, sureT;
    Ref<Slider> slider;
    /// Dims the screen behind the other windows.
    Ref<SceneObject> sure;
    Ref<SceneObject> enough, notEnough, setDefault, adsRemind, adsSuccess, adsFailed;

    void AmountVC();
    /// Asks for confirmation, or says that the credits do not suffice.
    void Recruit();
    void sureYes();
    void sureNo();
    void SelectWeapon(Ref<SceneObject> row);
    void CancelDefaultWeaponSelect();
    void SetDefaultWeapon();
    void RefreshAndSave();

    // Required of this class, though nothing in this program calls these.
    void ShowAdsRemind();
    void AdsUiDisable();

private:
    void OnStart() override;
    float Cost() const;
};

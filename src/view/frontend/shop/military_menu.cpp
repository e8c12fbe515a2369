/*
 * Holds the shop's credits, mercenaries and weapon stock, and shows them in labels. Recruit only
 * opens a window with the sum, and sureYes does the paying. Changes end in RefreshAndSave, which
 * the store menu also calls after it has altered the credits and stock held here.
 */
#include "frontend/shop/military_menu.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/visibility.h"
#include "match/data_base.h"

std::string CreditsText(float credits) { return FloatToText(credits) + "C"; }

void MilitaryMenu::OnStart() {
    DataBase& store = *DataBase::dataBaseScript;
    store.Inital();
    // What is on trial is in no file, and stays equipped until the program ends.
    const std::tuple equipped(store.humanSkin, store.equipment, store.roundType);
    // The tuple holds copies, so whatever this reads into those three fields is replaced on the
    // next line.
    store.Load();
    std::tie(store.humanSkin, store.equipment, store.roundType) = equipped;
    AmountVC();
    RefreshAndSave();
}

float MilitaryMenu::Cost() const { return slider->Value() * mercenaryCost; }

void MilitaryMenu::RefreshAndSave() {
    moneyV->text = CreditsText(money);
    mercenariesV->text = fmt::format("X{}", mercenaries);
    for (const Stock& stock : weaponStored) {
        stock.row->SetActive(stock.amount >= 1);
        stock.row->FindDescendant("Amount")->Get<Label>()->text = fmt::format("x{}", stock.amount);
    }
    DataBase::dataBaseScript->Save();
}

void MilitaryMenu::AmountVC() {
    amountV->text = FloatToText(slider->Value());
    totalV->text = CreditsText(Cost());
}

void MilitaryMenu::Recruit() {
    sureM->text = FloatToText(slider->Value());
    sureT->text = CreditsText(Cost());
    // Three mercenaries at 1500 cost 4500, and exactly 4500 credits are enough.
    ShowAll({sure, money >= Cost() ? enough : notEnough});
}

void MilitaryMenu::sureYes() {
    sureNo();
    // Cost reads the slider anew, so the price and the number must both be taken before it goes
    // back to 1.
    money -= Cost();
    mercenaries += TruncateToInt(slider->Value());
    slider->SetValue(1);
    RefreshAndSave();
}

void MilitaryMenu::sureNo() { HideAll({sure, enough, notEnough}); }

void MilitaryMenu::SelectWeapon(Ref<SceneObject>) { ShowAll({sure, setDefault}); }

void MilitaryMenu::CancelDefaultWeaponSelect() { HideAll({sure, setDefault}); }

void MilitaryMenu::SetDefaultWeapon() {
    CancelDefaultWeaponSelect();
    RefreshAndSave();
}

void MilitaryMenu::ShowAdsRemind() { ShowAll({sure, adsRemind}); }

void MilitaryMenu::AdsUiDisable() { HideAll({sure, adsRemind, adsSuccess, adsFailed}); }

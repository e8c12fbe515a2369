/*
 * Prices weapons and sells them into the military menu's stock. Gun sets lastGun and gunCost, on
 * which the labels, Buy and Yes all depend. Buy only chooses which window to open; Yes adds to the
 * stock and takes the credits, both of which belong to MilitaryMenu.
 */
#include "frontend/shop/store_menu.h"

#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/menu_colors.h"
#include "frontend/shop/military_menu.h"
#include "frontend/visibility.h"

namespace {

// Shares of the price that remain. Repeats make a share likelier: 0.95 fills three of the 20
// places, 0.5 only one.
constexpr float kPriceFactors[] = {0.95f, 0.95f, 0.95f, 0.9f, 0.9f, 0.9f,  0.85f, 0.85f, 0.8f,  0.8f,
                                   0.75f, 0.75f, 0.75f, 0.7f, 0.7f, 0.65f, 0.65f, 0.6f,  0.55f, 0.5f};

struct GrenadeNumbers {
    std::string_view name, damage, stun;
};
constexpr GrenadeNumbers kGrenades[] = {{"Grenade", "2000", "100%/0.5s"}, {"InGrenade", "0", "100%/4s"}};

}  // namespace

void GunInfo::OnStart() {
    costUI->text = CreditsText(cost);
    if (Random::Range(0, 2) == 1) Discount(kPriceFactors[Random::Range(0, static_cast<int>(std::size(kPriceFactors)))]);
}

void GunInfo::Discount(float sellPercent) {
    // A price of 1250 at 0.75 gives 937.5, cut to 937 and labelled -25%. The percentage is rounded
    // because most of these shares have no exact binary form.
    cost = std::trunc(cost * sellPercent);
    costUI->text = fmt::format("{}\n(-{}%)", CreditsText(cost), RoundToInt((1 - sellPercent) * 100));
    costUI->color = kChosenColor;
}

void StoreMenu::OnStart() {
    AmountVC();
    ShowNumbers();
}

float StoreMenu::Cost() const { return slider->Value() * gunCost; }

void StoreMenu::Gun(Ref<SceneObject> gun) {
    // Coloured before the last gun is reset, so that pressing the selected gun again leaves it
    // idle. The other way round it would stay highlighted though deselected.
    gun->Get<Button>()->SetColor(kChosenColor);
    if (lastGun) lastGun->Get<Button>()->SetColor(kIdleEntryColor);
    lastGun = gun == lastGun ? nullptr : gun;
    gunCost = lastGun ? lastGun->Get<GunInfo>()->cost : 0;
    AmountVC();
    ShowNumbers();
}

void StoreMenu::ShowNumbers() {
    // Clears the labels first, since a grenade fills only two of them.
    for (const auto& label : {damage, fireRate, recoil, stun, knockBack, ammo}) label->text = "---";
    if (!lastGun) return;
    const std::string& name = lastGun->name;
    if (const auto* grenade = std::ranges::find(kGrenades, name, &GrenadeNumbers::name);
        grenade != std::end(kGrenades)) {
        damage->text = grenade->damage;
        stun->text = grenade->stun;
        return;
    }
    if (const auto record = records.find(name); record != records.end()) gunAttribute = record->second;
    const WeaponStats& stats = gunAttribute.stats;
    damage->text = FloatToText(stats.damage) + (stats.bullets > 1 ? fmt::format("x{}", stats.bullets) : "");
    fireRate->text = FloatToText(stats.fireRate) + "s";
    recoil->text = std::to_string(gunAttribute.recoil);
    stun->text = fmt::format("{}%/{}s", stats.lagProb, FloatToText(stats.lagTime));
    knockBack->text = fmt::format("{}%/{}s", stats.knockBackProb, FloatToText(stats.knockBack));
    ammo->text = std::to_string(stats.ammo);
}

void StoreMenu::AmountVC() {
    amount->text = FloatToText(slider->Value());
    total->text = CreditsText(Cost());
}

void StoreMenu::Buy() {
    amountSure->text = FloatToText(slider->Value());
    totalSure->text = FloatToText(Cost());
    // The missing selection is tested first: the cost is then 0, which would pass as affordable.
    ShowAll({sure, !lastGun ? selectGun : militaryMenu->money >= Cost() ? enough : notEnough});
}

void StoreMenu::Yes() {
    HideAll({enough, notEnough});
    // The dimmer stays on behind this window until No closes both.
    checkGun->SetActive(true);
    for (MilitaryMenu::Stock& stock : militaryMenu->weaponStored) {
        // Rows and weapon buttons are matched by name, so the two must be spelled alike.
        if (stock.row->name == lastGun->name) stock.amount += TruncateToInt(slider->Value());
    }
    militaryMenu->money -= Cost();
    // Reset last, as the amount and the cost above both come from the slider.
    slider->SetValue(1);
    militaryMenu->RefreshAndSave();
}

void StoreMenu::No() { HideAll({enough, notEnough, selectGun, checkGun, sure}); }

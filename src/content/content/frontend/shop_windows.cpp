/*
 * Builds the title scene's two shop windows, one for recruiting soldiers and picking a default
 * weapon, the other for buying weapons. BuildShopWindows creates the two menu components; the
 * builders then make the widgets, store their handles in the menus' fields and attach the menus'
 * methods as handlers. Both windows draw their weapons from one table, kWares. The military menu
 * is set up first, as it receives the credits and is then handed to the store.
 */
#include "content/characters/characters.h"
#include "content/combat/weapon_table.h"
#include "content/frontend/title_parts.h"
#include "content/ui/notices.h"
#include "content/weapons/weapon_models.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "frontend/line.h"
#include "frontend/main_menu.h"
#include "frontend/shop/military_menu.h"
#include "frontend/shop/store_menu.h"

namespace content {
namespace {

using ui::Node;

constexpr float kStartingCredits = 30000;
// Upper end of both amount sliders, which start at 1 so that an order can't be empty. At list
// price ten RailGuns come to 120000, four times the starting credits, so a refusal is possible
// from the first visit on.
constexpr float kMostAtOnce = 10;

// A row makes one tile in the armoury and another on the store's shelf. The key serves as the
// shown name, the icon's name and the argument of WeaponNamed, so it must match the weapon table.
// Rows with an `inStock` of 0 are still listed in the armoury.
constexpr struct {
    const char* key;
    float price;
    int inStock;
} kWares[] = {{"UMP45", 1200, 3},        {"M870", 1500, 2},    {"AK12", 2400, 1},   {"Scar", 2800, 0},
              {"SPAS12", 3200, 0},       {"M249", 4500, 0},    {"L115A3", 5200, 0}, {"M82A1", 7500, 0},
              {"Plasma Rifle", 9000, 0}, {"RailGun", 12000, 0}};

void BuildRecruiting(Node card, MilitaryMenu& menu) {
    const Node faces = card.AddRow("Faces", 0).Aligned(Align::Center).Grow();
    for (const auto look : {art::SoldierLook::North, art::SoldierLook::Mercenary, art::SoldierLook::Delta}) {
        const bool leads = look == art::SoldierLook::Mercenary;
        faces.Image(art::SoldierPortrait(look)).Size(leads ? 160 : 104, leads ? 160 : 104);
    }
    menu.mercenariesV = ui::AddValueRow(card, Line::Mercenaries).FontSize(24);
    card.Divider();
    menu.amountV = ui::AddValueRow(card, Line::Amount);
    menu.slider = card.Slider(1, kMostAtOnce, true).OnChange(menu, &MilitaryMenu::AmountVC);
    menu.totalV = ui::AddValueRow(card, Line::Total).Tint(ui::kCaution);
    card.Button(Line::Recruit, menu, &MilitaryMenu::Recruit).Named("Recruit").Primary();
}

void BuildArmoury(Node card, MilitaryMenu& menu) {
    card.Text(Line::Armoury).Bold();
    const Node list = card.Scroll("Stock", 0, 6);
    for (const auto& ware : kWares) {
        const Node row = list.Tile(ware.key).Height(58).Pad(12, 0).Row(14);
        row.Image(art::WeaponIcon(ware.key)).Size(100, 50);
        row.Text(ware.key).Bold().Grow();
        row.Text("").Named("Amount").Bold().Tint(ui::kAccent);
        // Pairs the tile with its starting count, in the order of kWares. The row is also the
        // handler's argument, which is how one SelectWeapon serves all the tiles.
        menu.weaponStored.push_back({row.OnClick(menu, &MilitaryMenu::SelectWeapon, row), ware.inStock});
    }
}

void BuildMilitary(const TitleScreen& screen, MilitaryMenu& menu) {
    const Node panel = screen.TabPanel("Military", Line::Military, 540);
    screen.tabs.military = panel;
    const Node sides = panel.AddRow("Sides", 14).Grow();
    BuildRecruiting(sides.Card("Recruiting").Grow(), menu);
    BuildArmoury(sides.Card("Armoury").Grow(), menu);

    // One dimmer serves the three notices below, which is why they are made without dimmers of
    // their own.
    menu.sure = ui::AddDimmer(screen.notices, "MilitaryDimmer");
    const ui::Notice confirm = ui::AddUndimmedNotice(screen.notices, "ConfirmRecruit", Line::Recruit, "");
    menu.sureM = confirm.Detail(Line::Mercenaries);
    menu.sureT = confirm.Detail(Line::Total);
    menu.enough = confirm.Answer(Line::Cancel, menu, &MilitaryMenu::sureNo)
                      .Answer(Line::Confirm, menu, &MilitaryMenu::sureYes, true)
                      .root;
    menu.notEnough = ui::AddUndimmedNotice(screen.notices, "CannotRecruit", Line::Recruit, Line::NotEnoughCredits)
                         .Answer(Line::Ok, menu, &MilitaryMenu::sureNo, true)
                         .root;
    menu.setDefault = ui::AddUndimmedNotice(screen.notices, "SetDefault", Line::Armoury, Line::SetDefaultQuestion)
                          .Answer(Line::No, menu, &MilitaryMenu::CancelDefaultWeaponSelect)
                          .Answer(Line::Yes, menu, &MilitaryMenu::SetDefaultWeapon, true)
                          .root;
}

void BuildShelf(Node grid, StoreMenu& menu) {
    for (const auto& ware : kWares) {
        const WeaponRow& weapon = WeaponNamed(ware.key);
        // Filed under the ware's key, so two rows of kWares with the same key would share one
        // record, and the later one would win.
        menu.records[ware.key] = {weapon.stats, weapon.recoil};
        const Node tile = grid.Tile(ware.key).Pad(10, 6).Row();
        tile.Image(art::WeaponIcon(ware.key)).Size(128, 64);
        const Node words = tile.AddColumn("Words", 3).Aligned(Align::Start).Grow();
        words.Text(ware.key).Bold().FontSize(17);
        auto& tag = tile.Add<GunInfo>();
        tag.cost = ware.price;
        // The dark ground keeps a discount's orange readable on the chosen, orange tile.
        tag.costUI = words.AddColumn("Price")
                         .Background(ui::kPanel)
                         .Pad(6, 2)
                         .Text("")
                         .FontSize(ui::kSmallestSize)
                         .Bold()
                         .Aligned(Align::Center);
        tile.OnClick(menu, &StoreMenu::Gun, tile);
    }
}

void BuildCounter(Node card, StoreMenu& menu) {
    menu.damage = ui::AddValueRow(card, Line::Damage);
    menu.fireRate = ui::AddValueRow(card, Line::FireRate);
    menu.recoil = ui::AddValueRow(card, Line::Recoil);
    menu.stun = ui::AddValueRow(card, Line::Stun);
    menu.knockBack = ui::AddValueRow(card, Line::Knockback);
    menu.ammo = ui::AddValueRow(card, Line::Ammo);
    card.Spacer();
    card.Divider();
    menu.amount = ui::AddValueRow(card, Line::Amount);
    menu.slider = card.Slider(1, kMostAtOnce, true).OnChange(menu, &StoreMenu::AmountVC);
    menu.total = ui::AddValueRow(card, Line::Total).Tint(ui::kCaution);
    card.Button(Line::Buy, menu, &StoreMenu::Buy).Named("Buy").WithIcon(ui::Icon::Cart).Primary();
}

void BuildWeaponStore(const TitleScreen& screen, StoreMenu& menu) {
    const Node panel = screen.TabPanel("Store", Line::Store);
    screen.tabs.store = panel;
    const Node sides = panel.AddRow("Sides", 14);
    // Two tiles of 250 with a gap of 8 take 508 of the 530 width and a third would need 766, so
    // the ten wares stand in five rows.
    BuildShelf(sides.AddGrid("Shelf", {250, 88}, 8).Width(530), menu);
    BuildCounter(sides.Card("Counter").Grow(), menu);

    menu.sure = ui::AddDimmer(screen.notices, "StoreDimmer");
    const ui::Notice confirm = ui::AddUndimmedNotice(screen.notices, "ConfirmPurchase", Line::Buy, "");
    menu.amountSure = confirm.Detail(Line::Amount);
    menu.totalSure = confirm.Detail(Line::Credits);
    menu.enough =
        confirm.Answer(Line::Cancel, menu, &StoreMenu::No).Answer(Line::Confirm, menu, &StoreMenu::Yes, true).root;
    // The three plain notices differ in name and text alone, and answer through the same method as
    // Cancel above.
    const auto notice = [&](const char* name, Line text) {
        return ui::AddUndimmedNotice(screen.notices, name, Line::Store, text)
            .Answer(Line::Ok, menu, &StoreMenu::No, true)
            .root;
    };
    menu.notEnough = notice("CannotBuy", Line::NotEnoughCredits);
    menu.selectGun = notice("SelectWeapon", Line::SelectWeapon);
    menu.checkGun = notice("Bought", Line::Bought);
}

}  // namespace

void BuildShopWindows(const TitleScreen& screen, Node credits) {
    auto& military = screen.logic.Add<MilitaryMenu>();
    military.money = kStartingCredits;
    military.moneyV = credits;
    BuildMilitary(screen, military);

    auto& store = screen.logic.Add<StoreMenu>();
    // The store is given no credits of its own here. It gets the military menu, which holds the
    // money and the label that shows it, so that menu has to exist before this line.
    store.militaryMenu = military;
    BuildWeaponStore(screen, store);
}

}  // namespace content

/*
 * Builds the loadout dialog under the player's canvas and wires it to one WeaponAllocateMenu. The
 * helpers create the nodes and store those that the menu needs in its fields, while the menu's own
 * methods serve as click handlers. The weapon tiles and the portrait listen to Menu::weightEvent
 * and ask IndexInOpenTab what to show. A weapon index is a position in WeaponTable throughout,
 * whatever the order of the tiles. The class and grenade buttons in the footer work apart from the
 * menu, through their own ChangePerk and ChangeItem components.
 */
#include <algorithm>
#include <numeric>

#include "combat/sound_effects.h"
#include "content/combat/combat.h"
#include "content/combat/weapon_table.h"
#include "content/ui/ui.h"
#include "content/weapons/weapon_models.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/inventory/loadout_selectors.h"
#include "frontend/name_lines.h"
#include "player/weapon_allocate_menu.h"

namespace content {
namespace {

using Menu = WeaponAllocateMenu;
using ItemType = WeaponAllocateItem::ItemType;

constexpr Vector2 kWindowSize{1120, 660};
constexpr Vector2 kTileSize{146, 96};
constexpr float kSideWidth = 290;
constexpr Color kChosenTile = Color::Hex(0x4A2A18);

// Marks a node as one of the menu's items. Only the type and the button are set here; for a weapon
// the caller must still set weaponIndex and weightText.
WeaponAllocateItem& MakeItem(ui::Node button, ItemType type) {
    auto& item = button.Add<WeaponAllocateItem>();
    item.itemType = type;
    item.button = button;
    return item;
}

/// Returns the tab and its label for the current choice.
std::pair<ui::Node, ui::Node> AddTab(ui::Node row, Menu& menu, Line title, std::string name,
                                     void (Menu::*select)(Ref<SceneObject>)) {
    auto tab = row.Tile(std::move(name)).Tint(ui::kWell).Grow().Height(60).Column(0).Pad(14, 7);
    // The tab hands its own object to the select method, so the menu can tell which tab was
    // clicked without keeping them all.
    tab.OnClick(menu, select, Ref<SceneObject>(tab.Object()));
    tab.Caption(title).Tint(ui::kText);
    return {tab, tab.Text("").Named("Choice").FontSize(22).Bold()};
}

void AddTabs(ui::Node body, Menu& menu) {
    const auto row = body.AddRow("Tabs");
    // Of the four tabs only the primary one is stored itself; the others leave just their label,
    // as they reach the menu through their clicks.
    std::tie(menu.primaryTab, menu.primaryText) = AddTab(row, menu, Line::Primary, "PrimaryTab", &Menu::SelectPrimary);
    menu.secondaryText = AddTab(row, menu, Line::Secondary, "SecondaryTab", &Menu::SelectSecondary).second;
    menu.resistanceText = AddTab(row, menu, Line::Resistance, "ResistanceTab", &Menu::SelectResistance).second;
    menu.perkText = AddTab(row, menu, Line::Perk, "PerkTab", &Menu::SelectPerk).second;
    menu.selectedColor = ui::kAccent;
    menu.unselectedColor = ui::kWell;
}

/// Returns the row in its bottom right corner.
ui::Node ShowWeapon(ui::Node tile, const std::string& key) {
    // Called twice for each tile, for the button and for the layer that covers it when chosen, so
    // that both look alike except for the corner, which the caller fills.
    tile.Image(art::WeaponIcon(key)).Size(128, 64).At(ui::kTop, {0, -4});
    tile.Text(key).FontSize(ui::kCaptionSize).Bold().Width(100).At(ui::kBottomLeft, {8, 6});
    return tile.AddRow("Corner", 3).At(ui::kBottomRight, {-8, 6});
}

void AddWeaponTile(ui::Node grid, Menu& menu, int index) {
    const std::string& key = WeaponTable()[index].key;
    const auto cell = grid.Group(key);
    const auto button = cell.Tile("Button").Stretch().OnClick(menu, &Menu::ChangeWeapon, index);
    const auto price = ShowWeapon(button, key);
    price.Icon(ui::Icon::Weight, 13).Tint(ui::kAccent);
    WeaponAllocateItem& item = MakeItem(cell, ItemType::Weapon);
    item.weaponIndex = index;
    item.weightText = price.Text("").FontSize(ui::kCaptionSize).Bold().Tint(ui::kAccent);

    // The chosen weapon's button is off, and uncovered it would look like one that is too heavy.
    const auto chosen = cell.Layer("Chosen").Background(kChosenTile).Border(ui::kAccent, 2);
    ShowWeapon(chosen, key).Icon(ui::Icon::Check, 20).Tint(ui::kAccent);
    // Each event shows this layer on the one tile whose index matches: with weapon 7 in the open
    // tab, tile 7 is covered and the others are bare. The node and index are captured by value,
    // since they are locals, but menu by reference, so it must outlive the listener.
    Menu::weightEvent.Add(item, [&menu, chosen, index] { chosen.Object().SetActive(index == menu.IndexInOpenTab()); });
}

/// Lightest first, so that what the player can afford is at the top.
void AddWeaponList(ui::Node page, Menu& menu) {
    const auto list = page.AddColumn("WeaponList").Grow();
    const auto grid = list.Scroll("Scroll").AddGrid("Weapons", kTileSize, 6);
    // Sorts positions instead of the table, so each tile keeps the index that the menu expects.
    // For weights 3, 1, 3 the order becomes 1, 0, 2; the sort is stable, so equally heavy weapons
    // stay in table order.
    std::vector<int> order(WeaponTable().size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [](int index) { return WeaponTable()[index].stats.weight; });
    for (const int index : order) AddWeaponTile(grid, menu, index);
    menu.weaponListPanel = list;
}

void AddWeaponStats(ui::Node page, Menu& menu) {
    const auto card = page.Card("WeaponStats").Width(kSideWidth);
    const Ref<Picture> portrait = card.Image().Height(120);
    // The result of IndexInOpenTab is used directly as a table row, so it must be a valid one each
    // time the event fires.
    Menu::weightEvent.Add(
        menu, [&menu, portrait] { portrait->sprite = art::WeaponIcon(WeaponTable()[menu.IndexInOpenTab()].key); });
    card.Divider();

    // Adds a row with a caption and returns its value label, still empty, to be kept in one of the
    // menu's fields.
    const auto line = [&](Line caption) {
        const auto row = card.AddRow().Height(28);
        row.Caption(caption).Grow();
        return row.Text("").Named("Value").Bold();
    };
    menu.damageText = line(Line::Damage);
    menu.fireRateText = line(Line::FireRate);
    menu.accuracyText = line(Line::Accuracy);
    menu.ammoText = line(Line::Ammo);
    menu.reloadTimeText = line(Line::ReloadTime);
    menu.stunText = line(Line::Stun);
    menu.knockbackText = line(Line::Knockback);
    menu.weaponStatsPanel = card;
}

// The nodes of a level card that are needed again after it is built, to attach the click handlers
// and to fill the menu's fields.
struct LevelPanel {
    ui::Node root, value, description, less, more;
};

LevelPanel AddLevelPanel(ui::Node page, std::string name, ui::Icon icon, ui::Words description) {
    // Hidden from the start, unlike the weapon list and its stats, so the page opens on the
    // weapons.
    const auto card = page.Card(std::move(name)).Grow().Aligned(Align::Center).Hidden();
    card.Icon(icon, 84).Tint(ui::kAccent);
    const auto row = card.AddRow("Level", 24).Aligned(Align::Center).Height(110);
    const auto less = row.IconButton(ui::Icon::Minus, 60).Named("Less");
    const auto value = row.Text("").FontSize(56).Bold().Width(200).Aligned(Align::Center);
    const auto more = row.IconButton(ui::Icon::Plus, 60).Named("More");
    const auto text = card.Paragraph(std::move(description)).Width(640).Aligned(Align::Center);
    card.Caption(Line::LevelCost).Aligned(Align::Center);
    return {card, value, text, less, more};
}

void AddLevelPanels(ui::Node page, Menu& menu) {
    const LevelPanel resistance = AddLevelPanel(page, "Resistance", ui::Icon::Shield, Line::ResistanceText);
    MakeItem(resistance.less.OnClick(menu, &Menu::SubtractResistanceFactor), ItemType::ResistanceSubtract);
    MakeItem(resistance.more.OnClick(menu, &Menu::AddResistanceFactor), ItemType::ResistanceAdd);
    menu.resistancePanel = resistance.root;
    menu.resistanceText2 = resistance.value;

    // The resistance text is fixed, but this description starts empty and its node is kept in
    // perkDesText, so that it can be set later.
    const LevelPanel perk = AddLevelPanel(page, "Perk", ui::Icon::Star, "");
    MakeItem(perk.less.OnClick(menu, &Menu::SubtractPerkFactor), ItemType::PerkSubtract);
    MakeItem(perk.more.OnClick(menu, &Menu::AddPerkFactor), ItemType::PerkAdd);
    menu.perkPanel = perk.root;
    menu.perkText2 = perk.value;
    menu.perkDesText = perk.description;
}

/// A button that shows one of several faces and steps on to the next.
ui::Node AddSelector(ui::Node footer, std::string name) {
    const auto selector = footer.Tile(std::move(name)).Size(300, ui::kControlHeight);
    selector.Icon(ui::Icon::Switch, 18).Tint(ui::kMutedText).At(ui::kMidRight, {-12, 0});
    return selector;
}

ui::Node AddFace(ui::Node selector, ui::Icon icon, Line name) {
    // The faces of a selector are layers in the same place, all hidden when built; the selector's
    // component holds them and has to show the right one.
    const auto face = selector.Layer("Face").Row().Pad(12, 0).Aligned(Align::Start).Hidden();
    face.Icon(icon).Tint(ui::kAccent);
    face.Text(name).Width(220);
    return face;
}

void AddClassSelector(ui::Node footer) {
    const auto selector = AddSelector(footer, "ChangePerk");
    auto& change = selector.Add<ChangePerk>();
    selector.OnClick(change, &ChangePerk::OnChangePerk);
    // Counts along with the list below, because ClassIcon and kClassLines are indexed by character
    // number, starting here at 1: rangerIcon gets 1 and eliteIcon gets 6. Changing the order of
    // the list alone would give faces the wrong icon and name.
    int character = 1;
    for (auto* face : {&change.rangerIcon, &change.swatIcon, &change.mercenaryIcon, &change.northIcon,
                       &change.deltaIcon, &change.eliteIcon}) {
        *face = AddFace(selector, ui::ClassIcon(character), kClassLines[character]);
        ++character;
    }
}

void AddGrenadeSelector(ui::Node footer) {
    const auto selector = AddSelector(footer, "ChangeItem");
    auto& change = selector.Add<ChangeItem>();
    selector.OnClick(change, &ChangeItem::OnChangeItem);
    change.fragIcon = AddFace(selector, ui::Icon::Grenade, Line::FragGrenade);
    change.incendiaryIcon = AddFace(selector, ui::Icon::Incendiary, Line::IncendiaryGrenade);
    change.molotovIcon = AddFace(selector, ui::Icon::Molotov, Line::Molotov);
}

}  // namespace

void BuildLoadoutWindow() {
    // The menu component sits on this outer layer and the dialog is built inside it, so hiding the
    // dialog leaves the component's own object active.
    const auto holder = ui::Node(*Scene::Find("/Player/Canvas")).Layer("WeaponAllocateMenu");
    auto& menu = holder.Add<Menu>();
    const auto window = ui::Dialog(holder, "Menu", Line::Loadout, kWindowSize.x, kWindowSize.y);
    menu.menu = window.root;

    window.header.Caption(Line::WeightLeft);
    window.header.Icon(ui::Icon::Weight).Tint(ui::kAccent);
    menu.weightText = window.header.Text("").Named("Weight").FontSize(28).Bold().Tint(ui::kAccent);

    AddTabs(window.body, menu);
    const auto page = window.body.AddRow("Page").Grow();
    AddWeaponList(page, menu);
    AddWeaponStats(page, menu);
    AddLevelPanels(page, menu);

    const auto footer = window.body.AddRow("Footer");
    AddClassSelector(footer);
    AddGrenadeSelector(footer);
    footer.Spacer();
    // A click does two things: it calls Menu::Apply and plays a sound. The SoundEffects singleton
    // is read at the click, so it need not exist while the window is being built.
    footer.Button(Line::Deploy, menu, &Menu::Apply)
        .Named("Apply")
        .Primary()
        .Width(kSideWidth)
        .Hotkey(Key::Enter)
        .OnClick([] { SoundEffects::singleton->PlaySoundEffect("mainButton"); });
}

}  // namespace content

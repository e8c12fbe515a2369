/*
 * Builds the inventory window, with one page of cards for each item type. Characters come from a
 * table of levels and the other items from kItems, and both go through BuildCard. Each card
 * carries an InventoryItem, which holds the item's rules and the buttons that act on it. The tabs
 * switch pages through the InventoryMenu and recolour themselves.
 */
#include "content/characters/characters.h"
#include "content/frontend/title_parts.h"
#include "content/ui/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/inventory/inventory_item.h"
#include "frontend/inventory/inventory_menu.h"
#include "frontend/name_lines.h"
#include "frontend/start_menu.h"

namespace content {
namespace {

using ui::Icon;
using ui::Node;
using ItemType = DataBase::ItemType;

constexpr Hours kCharacterCooldown = 4h;
constexpr Hours kTracerCooldown = 1h;
constexpr Vector2 kCardSize{360, 214};

/// By character, from the Ranger on, as the profile store grants them.
constexpr int kCharacterLevels[] = {0, 10, 20, 30, 40, 0};

// The type and the index together identify an item; the index starts afresh in each type.
struct Item {
    ItemType type;
    std::uint8_t index;
    Line name, description;
    Icon icon;
    /// 0 for what is owned from the start.
    int level = 0;
    Color color = ui::kText;
};

// Only tracers have a level here, and BuildCard relies on that when it names a cooldown.
constexpr Item kItems[] = {
    {ItemType::Equipment, 1, Line::FragGrenade, Line::FragText, Icon::Grenade},
    {ItemType::Equipment, 2, Line::IncendiaryGrenade, Line::IncendiaryText, Icon::Incendiary},
    {ItemType::Equipment, 3, Line::Molotov, Line::MolotovText, Icon::Molotov},
    {ItemType::Tracer, 0, Line::TracerPlain, Line::TracerText, Icon::Tracer},
    {ItemType::Tracer, 1, Line::TracerYellow, Line::TracerText, Icon::Tracer, 2, Color::Hex(0xFFD83A)},
    {ItemType::Tracer, 2, Line::TracerGreen, Line::TracerText, Icon::Tracer, 5, Color::Hex(0x5CE05C)},
    {ItemType::Tracer, 3, Line::TracerBlue, Line::TracerText, Icon::Tracer, 8, Color::Hex(0x4FA8FF)},
    {ItemType::Tracer, 4, Line::TracerRed, Line::TracerText, Icon::Tracer, 15, Color::Hex(0xFF4A3D)},
    {ItemType::Tracer, 5, Line::TracerRainbow, Line::TracerText, Icon::Burst, 25, Color::Hex(0xD98CFF)},
    {ItemType::Other, 0, Line::Flashlight, Line::FlashlightText, Icon::Flashlight},
    {ItemType::Other, 1, Line::Knife, Line::KnifeText, Icon::Knife},
};

// A character shows its portrait with a small icon in the corner; other items show a large icon in
// their own colour.
void BuildFace(Node frame, const Item& item) {
    if (item.type == ItemType::Character) {
        // The index is used directly as a SoldierLook, so the numbers of the characters must
        // follow that enum.
        frame.Image(art::SoldierPortrait(static_cast<art::SoldierLook>(item.index))).Stretch(2);
        frame.Icon(item.icon, 26).Tint(ui::kAccent).At(ui::kTopLeft, {4, -4});
    } else {
        frame.Icon(item.icon, 72).Tint(item.color).Centered();
    }
}

void BuildCard(Node page, const Item& item) {
    // The name is unique only within a page: Equipment 1 and Tracer 1 are both Item1.
    const Node card = page.Card(fmt::format("Item{}", item.index));
    const Node top = card.AddRow("Top", 14).Aligned(Align::Start, Align::Start).Grow();
    BuildFace(top.Fill("Face", ui::kWell, ui::kCornerRadius).Size(124, 132), item);
    const Node words = top.AddColumn("Words", 2).Grow();
    const Node title = words.AddRow("Title", 6);
    title.Paragraph(item.name).FontSize(20).Bold().Grow();
    if (item.level > 0)
        title.Text(fmt::format("Lv.{}", item.level)).FontSize(ui::kSmallestSize).Bold().Tint(ui::kCaution);
    words.Paragraph(item.description).FontSize(ui::kCaptionSize).Tint(ui::kMutedText).Grow();

    auto& entry = card.Add<InventoryItem>();
    entry.itemType = item.type;
    entry.itemIndex = item.index;
    entry.minLevel = item.level;
    // Level 0 means owned from the start. Such a card also shows no level and gets no cooldown.
    entry.alwaysOwned = item.level == 0;
    if (item.level > 0) {
        const bool isCharacter = item.type == ItemType::Character;
        // Gives ids such as character_2 or tracer_3. Whatever is not a character counts as a
        // tracer, so another type with a level would share the tracers' ids and their one hour.
        entry.adsCooldownId = fmt::format("{}_{}", isCharacter ? "character" : "tracer", item.index);
        entry.adsCooldownTime = isCharacter ? kCharacterCooldown : kTracerCooldown;
    }
    entry.equipColor = ui::kFaint;
    entry.equippedColor = ui::kAccent;

    const Node buttons = card.AddRow("Buttons");
    const Node trial =
        buttons.Button(Line::Try, entry, &InventoryItem::WatchAdsRequest).Named("Try").WithIcon(Icon::Video);
    // Adds a second handler beside WatchAdsRequest, from a highlight component that sits on the
    // button itself.
    trial.Border(ui::kAccent, 2).Grow().OnClick(trial.Add<InventoryHighlight>(), &InventoryHighlight::DisableHighlight);
    const Node equip = buttons.Button("", entry, &InventoryItem::EquipItem).Named("Equip").Grow();
    entry.trialButton = trial;
    entry.equipButton = equip;
    // The same node fills both fields, once as a button and once as its label.
    entry.equipText = equip;
    // Starts without words and not clickable. The entry holds the references through which both
    // can change.
    entry.equipButton->interactable = false;
}

}  // namespace

void BuildInventoryWindow(const TitleScreen& screen) {
    const ui::Modal window = ui::Dialog(screen.panels, "Inventory", Line::Inventory, 1180);
    window.header.Button(Line::Back)
        .Named("Back")
        .WithIcon(Icon::Back)
        .Size(150, 38)
        .OnClick(screen.start, &StartMenu::InventoryMenu, false);
    screen.start.inventoryMenu = window.root;
    auto& menu = screen.logic.Add<InventoryMenu>();

    const Node tabs = window.body.AddRow("Tabs", 6);
    // Room for two rows of cards. The fullest pages have six, which fit at three to a row, 3 * 360
    // = 1080 of the window's 1180.
    const Node pages = window.body.Group("Pages").Height(2 * kCardSize.y + ui::kGap);
    const auto addPage = [&](const char* name, Line title, Icon icon, void (InventoryMenu::*show)()) {
        // Must be read before the tab is added, since afterwards the count is no longer 0.
        const bool first = tabs.Object().ChildCount() == 0;
        const Node tab = tabs.Tab(title).Named(name).WithIcon(icon).Tint(first ? ui::kAccent : ui::kWell).Grow();
        // A click first shows the page, then dims the whole row and lights this tab. The nodes are
        // captured by value because the handler outlives this function.
        tab.OnClick(menu, show).OnClick([tabs, tab] {
            for (const auto& other : tabs.Object().Children()) Node(*other).Tint(ui::kWell);
            tab.Tint(ui::kAccent);
        });
        const Node page = pages.AddGrid(name, kCardSize).Stretch();
        // The first page stays visible, to match the tab that was tinted as chosen above.
        return first ? page : page.Hidden();
    };
    // By item type.
    const Node byType[] = {addPage("Characters", Line::Characters, Icon::Soldier, &InventoryMenu::ShowCharacterPanel),
                           addPage("Equipment", Line::Equipment, Icon::Grenade, &InventoryMenu::ShowEquipmentPanel),
                           addPage("Tracers", Line::Tracers, Icon::Tracer, &InventoryMenu::ShowTracerPanel),
                           addPage("Other", Line::Other, Icon::Flashlight, &InventoryMenu::ShowOtherPanel)};
    menu.characterPanel = byType[0];
    menu.equipmentPanel = byType[1];
    menu.tracerPanel = byType[2];
    menu.otherPanel = byType[3];

    // Characters count from 1 and the levels from 0, so skin 2 has kCharacterLevels[1], which is
    // level 10.
    for (std::uint8_t skin = 1; skin <= std::size(kCharacterLevels); ++skin) {
        BuildCard(byType[0], {ItemType::Character, skin, kClassLines[skin], kPerkLines[skin], ui::ClassIcon(skin),
                              kCharacterLevels[skin - 1]});
    }
    // The type serves as the index, so the order of the pages in byType must be that of the enum.
    for (const Item& item : kItems) BuildCard(byType[static_cast<int>(item.type)], item);
}

}  // namespace content

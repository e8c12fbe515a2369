/*
 * Builds the help window, with four pages behind a row of tabs. Two pages list topics and two list
 * controls, each control with its icon and keys. BuildHelpWindow makes the pages hidden, stores
 * them in the HelpMenu, fills them, and at the end has the menu show the first.
 */
#include "content/frontend/title_parts.h"
#include "engine/platform/application.h"
#include "frontend/help_menu.h"
#include "frontend/main_menu.h"
#include "frontend/name_lines.h"

namespace content {
namespace {

using ui::Icon;
using ui::Node;

constexpr Topic kMenus[] = {{Icon::Play, Line::Play, Line::HelpPlayText},
                            {Icon::Network, Line::JoinLocalGame, Line::LocalHint},
                            {Icon::Globe, Line::Multiplayer, Line::HelpOnlineText},
                            {Icon::Backpack, Line::Inventory, Line::HelpInventoryText},
                            {Icon::Cart, Line::Store, Line::HelpStoreText}};

/// Something the player can do: by a button with this icon on a phone, and by these keys on the desktop.
struct Deed {
    Icon icon;
    Line name;
    std::vector<Key> keys;
};

// Looks up the bound keys at the time of the call, so the rows show the bindings of that moment.
// Moving and the menu have fixed keys instead.
std::vector<Deed> SoldierDeeds() {
    // Wraps the single key in a vector, as a Deed may have several.
    const auto bound = [](std::string_view input) { return std::vector{Input::BoundKey(input)}; };
    return {{Icon::Move, Line::Move, {Key::W, Key::A, Key::S, Key::D}},
            {Icon::Fire, Line::Fire, bound("Fire1")},
            {Icon::Aim, Line::Aim, bound("Aim")},
            {Icon::Reload, Line::Reload, bound("Reload")},
            {Icon::Grenade, Line::Grenade, bound("Item01")},
            {Icon::Switch, Line::SwitchWeapon, bound("Switch")},
            {Icon::PickUp, Line::PickUp, bound("PickUp")},
            {Icon::Barrier, Line::Obstacle, bound("Replace")},
            {Icon::Flashlight, Line::Flashlight, bound("FlashLight")},
            {Icon::Scores, Line::ScoreBoard, bound("Score")},
            {Icon::Chat, Line::Chat, bound("Chat")},
            {Icon::Radio, Line::Support, bound("Support")},
            {Icon::Menu, Line::Menu, {Key::Escape}},
            {Icon::Claw, Line::Bite, bound("Fire1")},
            {Icon::Spit, Line::Spit, bound("Aim")}};
}

std::vector<Deed> SandboxDeeds() {
    return {{Icon::Pin, Line::PlaceUnit, {Key::C}},
            {Icon::Trash, Line::DeleteUnit, {Key::X}},
            {Icon::Snowflake, Line::Freeze, {Key::Digit1}},
            {Icon::People, Line::SpawnMenu, {Key::Digit2}},
            {Icon::Sliders, Line::Rules, {Key::Digit3}}};
}

// One card per topic, in the order given: the icon, then the title above its text.
void ListTopics(Node page, std::span<const Topic> topics) {
    for (const Topic& topic : topics) {
        const Node row = page.AddRow("Topic", 14).Background(ui::kCard).Pad(14, 9);
        row.Icon(topic.icon, 32).Tint(ui::kAccent);
        const Node words = row.AddColumn("Words", 0).Grow();
        words.Text(topic.title).Bold().FontSize(17);
        words.Paragraph(topic.text).FontSize(ui::kCaptionSize).Tint(ui::kMutedText);
    }
}

// Cells have a fixed size, so the rows line up however many keys they show. The name grows and
// pushes the hints to the right end.
void ListDeeds(Node page, const std::vector<Deed>& deeds) {
    const Node grid = page.AddGrid("Controls", {380, 42}, 6);
    for (const Deed& deed : deeds) {
        const Node row = grid.AddRow("Control", 4).Background(ui::kCard).Pad(12, 0);
        row.Icon(deed.icon, 22).Tint(ui::kAccent);
        row.Spacer(4);
        row.Text(deed.name).FontSize(17).Grow();
        // One hint for each key: Move gets four, most others one.
        for (const Key key : deed.keys) row.KeyHint(key);
    }
}

}  // namespace

void BuildHelpWindow(const TitleScreen& screen) {
    const Node panel = screen.TabPanel("Help", Line::Help, kTallTabPanel);
    screen.tabs.help = panel;
    auto& menu = screen.logic.Add<HelpMenu>();
    const Node tabs = panel.AddRow("Tabs", 6);
    // Makes a tab and a hidden page of the same name. The two do not clash, as the tab lies in the
    // Tabs row and the page in the panel.
    const auto addPage = [&](const char* name, Line title, Ref<SceneObject>& page) {
        const Node tab = tabs.Tab(title).Named(name).Height(38).Grow();
        tab.OnClick(menu, &HelpMenu::ShowPage, tab);
        const Node content = panel.Scroll(name, 0, 6);
        // The menu keeps the object found by name, to show and hide it, while the caller fills the
        // node that Scroll returned.
        page = panel[name].Hidden();
        return content;
    };
    // Puts the opening words on a page and returns the same page, so the call can stand inside
    // ListTopics or ListDeeds.
    const auto introduce = [](Node page, Line text) {
        page.Paragraph(text).FontSize(17);
        page.Spacer(4);
        return page;
    };
    // The innermost call runs first: the page is made, then introduced, then filled. The order of
    // these statements is the order of the tabs.
    ListTopics(introduce(addPage("About", Line::HelpGame, menu.about), Line::HelpGameText), kModeTopics);
    ListDeeds(introduce(addPage("Mercenary", Line::HelpSoldier, menu.mercenary), Line::HelpSoldierText),
              SoldierDeeds());
    ListDeeds(introduce(addPage("Commander", Line::HelpSandbox, menu.commander), Line::HelpSandboxText),
              SandboxDeeds());
    ListTopics(addPage("MainMenu", Line::HelpMenus, menu.mainMenu), kMenus);
    // Comes last, when the four pages are in the menu's fields. It passes the tab, just as a click
    // does; without it no page would be open.
    menu.ShowPage(tabs["About"]);
}

}  // namespace content

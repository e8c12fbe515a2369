// The small windows of a match: support, the hero's choice, and the Esc menu.

#include "content/characters/characters.h"
#include "content/player/sections.h"
#include "engine/platform/application.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/ads/in_game_ads.h"
#include "frontend/line.h"
#include "player/chat_manager.h"
#include "player/control/player_control.h"
#include "player/hero_menu.h"
#include "player/hud_effects.h"
#include "player/record_board.h"

namespace content {
namespace {

constexpr int kHeroesOffered = 3;

// One tile of the support window. The item type names the tile and is also what its button
// component carries.
struct Support {
    const char* itemType;
    Line title;
    ui::Icon icon;
};

constexpr Support kSupports[] = {{"heal_all_human", Line::SupportHeal, ui::Icon::Health},
                                 {"stun_zombies", Line::SupportStun, ui::Icon::Bolt},
                                 {"super_resistance", Line::SupportResistance, ui::Icon::Shield}};

}  // namespace

void AddSupportWindow(ui::Node canvas, RecordBoard& board) {
    // Lives on the canvas itself, where AddGeneralButtons later fetches it to bind the support
    // button. The menu and the board are given to one another, so the board has to be built first.
    auto& menu = canvas.Add<InGameAds>();
    menu.recordBoard = board;
    board.inGameAds = menu;

    const auto window = ui::Dialog(canvas, "SupportMenu", Line::Support, 660);
    menu.adsMenu = window.root;
    window.header.Button(Line::Close, menu, &InGameAds::TurnOffAdsMenu).Hotkey(Input::BoundKey("Support")).Width(150);
    const auto row = window.body.AddRow();
    for (const Support& support : kSupports) {
        const auto tile = row.Tile(support.itemType).Grow().Height(150).Pad(10).Column(14).Aligned(Align::Center);
        tile.Icon(support.icon, 52).Named("Use").Tint(ui::kAccent);
        tile.Paragraph(support.title).Bold().Aligned(Align::Center);
        auto& button = tile.Add<InGameAdsButton>();
        // The click passes this component to the request, so the kind of support has to be stored
        // on it. The tiles share one handler and differ in this value alone.
        button.itemType = support.itemType;
        tile.OnClick(menu, &InGameAds::SendUseAdItemRequest, Ref<InGameAdsButton>(button));
    }
    window.body.Caption(Line::SupportLimit);
}

void AddHeroWindow(ui::Node canvas) {
    auto& menu = canvas.Add<HeroMenu>();
    // Slots count from 0 but looks from 1: slot 0 gets the look of value 1, slot 1 that of value
    // 2. A new look has to keep to that numbering.
    for (std::size_t i = 0; i < menu.portraits.size(); ++i)
        menu.portraits[i] = art::SoldierPortrait(static_cast<art::SoldierLook>(i + 1));

    const auto window = ui::Dialog(canvas, "HeroMenu", Line::HeroTitle, 820);
    menu.menu = window.root;
    for (int i = 0; i < kHeroesOffered; ++i) {
        const auto tile =
            window.body.Tile(fmt::format("Hero{}", i)).Height(124).Pad(12).Row(18).OnClick(menu, &HeroMenu::Apply, i);
        tile.Image().Named("Icon").Size(100, 100);
        const auto content = tile.AddColumn("Content", 4).Grow().Aligned(Align::Start);
        content.Text("").Named("Weapons").FontSize(21).Bold().Tint(ui::kAccent);
        content.Paragraph("");
        // Tiles are stored in the order of the index bound to Apply, so that tile and choice agree
        // as long as the list starts empty. The icon, the weapons line and the paragraph are left
        // blank here.
        menu.menuItems.push_back(tile);
    }
    window.body.Button(Line::HeroGiveUp, menu, &HeroMenu::GiveUp).Named("GiveUp");
}

void AddExitWindow(ui::Node canvas, PlayerControl& control) {
    const auto window = ui::Dialog(canvas, "ExitPanel", Line::LeaveMatch, 440);
    control.exit = window.root;

    const auto chat = window.body.Button(Line::BlockChat).Named("BlockChat").WithIcon(ui::Icon::Chat);
    auto& block = chat.Add<ChatBlock>();
    block.blockOff = ui::SpriteOf(ui::Icon::Chat);
    block.blockOn = ui::SpriteOf(ui::Icon::ChatBlocked);
    // WithIcon made this child, so the lookup has to come after it. The two sprites above are the
    // pictures for chat let through and chat blocked.
    block.imageComp = chat["Icon"];
    chat.OnClick(block, &ChatBlock::SetChatBlock);
    // Called between the chat button and the phone's entries, which puts the weapons button
    // between them in the menu.
    AddGunSelectWindow(window, control);

    // Automatic fire and the layout editor are offered on phones alone; elsewhere the menu goes
    // straight on to the bottom row.
    if (Application::IsPhone()) {
        const auto autoFire = window.body.Button("").Named("AutoFire").WithIcon(ui::Icon::Fire);
        autoFire["Text"].Add<AutoFireCheckUI>();
        // The button is made with an empty text. A reference to its label goes along with the
        // click, so the handler can reach it without a search.
        autoFire.OnClick(control, &PlayerControl::AutoFireChange, Ref<Label>(autoFire.Get<Label>()));
        AddLayoutEditor(window, control);
    }

    const auto row = window.body.AddRow();
    row.Button(Line::Leave, control, &PlayerControl::Exit).Named("Leave").WithIcon(ui::Icon::Exit).Grow();
    row.Button(Line::Resume, control, &PlayerControl::ExitBack).Named("Resume").Hint(Key::Escape).Primary().Grow();
}

}  // namespace content

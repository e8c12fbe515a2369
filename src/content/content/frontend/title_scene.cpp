/*
 * Assembles the title scene in code: services, backdrop, menu components and a canvas with its
 * windows. BuildTitleScene creates the menus first and bundles them with the canvas layers into a
 * TitleScreen, which it passes to one builder after another. These add widgets, connect clicks to
 * menu methods and write widgets back into the menus' fields. Later steps use what earlier ones
 * made, and what is added later to the canvas lies above, so the order of the calls matters.
 */
#include "content/frontend/title_scene.h"

#include "content/frontend/title_parts.h"
#include "content/online/online_windows.h"
#include "content/scenes/store.h"
#include "content/sounds/sounds.h"
#include "content/ui/notices.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/developer_tools.h"
#include "frontend/display/ambient_sound.h"
#include "frontend/display/fps_display.h"
#include "frontend/display/game_pause_timer.h"
#include "frontend/display/set_resolution.h"
#include "frontend/effects/start_fade_in_effect.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "frontend/main_menu.h"
#include "frontend/online/multiplayer_connect.h"
#include "frontend/profile_display.h"
#include "frontend/setting_menu.h"
#include "frontend/start_menu.h"
#include "frontend/start_up.h"
#include "frontend/title_scene_name.h"

namespace content {
namespace {

using ui::Icon;
using ui::Node;

constexpr float kColumnLeft = 44;
constexpr float kColumnWidth = 320;
constexpr float kChoicesTop = 208;
constexpr int kLongestName = 16;

void BuildServices() {
    BuildStore();
    // The store is set up on each visit to the title scene, but the objects below are created
    // once: a Languages singleton left from an earlier visit means that they exist already.
    if (Languages::singleton) return;
    Scene::Create("Languages").Add<Languages>();
    Scene::Create("SetResolution").Add<SetResolution>();
    Scene::Create("GamePauseTimer").Add<GamePauseTimer>();
    Scene::Create("Services").Add<InitializeSvcs>();
}

void BuildSound(MainMenu& tabs) {
    AudioSource& click = tabs.Object().Add<AudioSource>();
    click.clip = Sound("normalButton");
    click.positional = false;
    // The event belongs to the Button class and not to one button, so this single subscription
    // also covers buttons that are built later.
    Button::anyClicked.Add(tabs, &MainMenu::ClickSound);

    SceneObject& ambience = Scene::Create("Ambience");
    AudioSource& source = ambience.Add<AudioSource>();
    source.clip = Ambience(kTitleScene);
    source.loop = true;
    source.positional = false;
    ambience.Add<AmbientSound>();
}

void BuildLogo(Node canvas) {
    const Node shade = canvas.Fill("Shade", {0.02f, 0.025f, 0.03f, 0.92f}).At(ui::kMidLeft).Width(600);
    shade.Widget().anchorMin.y = 0;
    shade.Widget().anchorMax.y = 1;
    shade.Get<Picture>().gradient = {.end = {0.02f, 0.025f, 0.03f, 0}, .horizontal = true};

    const Node logo = canvas.AddColumn("Logo", 8).At(ui::kTopLeft, {kColumnLeft, -46}).Width(kColumnWidth);
    logo.Text("CORDON").FontSize(68).Bold().Height(74).Get<Label>().tracking = 0.07f;
    const Node tape = logo.Fill("Tape", ui::kAccent).Height(9).Clipped();
    // Stripes start at 10, 34, 58 and so on up to 298, which makes thirteen. Turned by 45 degrees,
    // a stripe of 8 by 36 is about 31 tall, more than the tape's 9, so the clipping cuts off its
    // ends and leaves clean slanted bands.
    for (float x = 10; x < kColumnWidth; x += 24) {
        tape.Fill("Stripe", Color::Hex(0x14110F))
            .Size(8, 36)
            .At(ui::kMidLeft, {x, 0})
            .Object()
            .SetLocalEulerAngles({0, 0, -45});
    }
    logo.Text(Line::Tagline).FontSize(17).Tint(ui::kText.WithAlpha(0.8f));
}

Node ChoiceColumn(Node parent, std::string name) {
    // The main choices and those of the local game get the same place, so the two columns must not
    // be visible together; the second one starts hidden.
    const Node column =
        parent.AddColumn(std::move(name), 8).At(ui::kTopLeft, {kColumnLeft, -kChoicesTop}).Width(kColumnWidth);
    column.Add<NotchFit>();
    return column;
}

Node Choice(Node column, std::string name, Icon icon, Line line) {
    const Node button =
        column.Tile(std::move(name)).Tint(ui::kPanel.WithAlpha(0.88f)).Border(ui::kEdge).Height(54).Pad(16, 0).Row(14);
    button.Icon(icon, 26).Tint(ui::kAccent);
    button.Heading(line).FontSize(19).Grow();
    return button;
}

void BuildChoices(const TitleScreen& screen, MultiplayerConnect& online) {
    StartMenu& start = screen.start;
    const Node main = ChoiceColumn(screen.mainButtons, "Choices");
    // Every main choice gets CloseTabs in addition to the handler that is chained on below, so
    // that no open tab stays beside what the choice opens. The buttons of the local column go
    // without it.
    const auto choice = [&](std::string name, Icon icon, Line line) {
        return Choice(main, std::move(name), icon, line).OnClick(screen.tabs, &MainMenu::CloseTabs);
    };
    choice("LocalGame", Icon::Soldier, Line::LocalGame).OnClick(start, &StartMenu::StartGameButton);
    choice("Multiplayer", Icon::Globe, Line::Multiplayer).OnClick(online, &MultiplayerConnect::StartConnection);
    choice("Inventory", Icon::Backpack, Line::Inventory).OnClick(start, &StartMenu::InventoryMenu, true);
    choice("About", Icon::Info, Line::About).OnClick(screen.settings, &SettingMenu::TurnOnTheAboutMenu);
    // `exitUI` is still unset while this runs and is filled in near the end of BuildTitleScene, so
    // the lambda reads it at the click. It captures the StartMenu itself, not the local reference
    // that ends with this function.
    choice("Quit", Icon::Power, Line::Quit).OnClick([&start] { start.exitUI->SetActive(true); });

    const Node local = ChoiceColumn(screen.panels, "LocalChoices").Hidden();
    Choice(local, "Create", Icon::Play, Line::CreateGame).OnClick(start, &StartMenu::CreatGame);
    Choice(local, "Join", Icon::Network, Line::JoinLocalGame).OnClick(start, &StartMenu::JoinGame);
    Choice(local, "Back", Icon::Back, Line::Back).OnClick(start, &StartMenu::GameBack);
    start.startGameButton = local;
}

void BuildTabs(const TitleScreen& screen) {
    const struct {
        const char* name;
        Icon icon;
        Line line;
        void (MainMenu::*open)(Ref<SceneObject>);
    } tabs[] = {{"Play", Icon::Play, Line::Play, &MainMenu::StartMenu},
                {"Military", Icon::Rank, Line::Military, &MainMenu::Military},
                {"Store", Icon::Cart, Line::Store, &MainMenu::Store},
                {"Settings", Icon::Settings, Line::Settings, &MainMenu::Settings},
                {"Help", Icon::Help, Line::Help, &MainMenu::Help}};
    // With a height of 42 and a padding of 4 above and below, the row is 50 tall. It shares its
    // width and right margin with the panels, whose top at 82 leaves 32 for the margin above the
    // row and the gap below it.
    const Node row = screen.mainButtons.AddRow("Tabs", 4)
                         .Background(ui::kPanel.WithAlpha(0.8f))
                         .Border(ui::kEdge)
                         .Pad(4)
                         .At(ui::kTopRight, Vector2(-ui::kMargin))
                         .Width(kTabPanelWidth);
    for (const auto& tab : tabs) {
        const Node button = row.Tab(tab.line).Named(tab.name).WithIcon(tab.icon).Height(42).Grow();
        // The button goes along as the handler's argument, so the MainMenu method knows which tab
        // was pressed without looking it up.
        button.OnClick(screen.tabs, tab.open, button);
    }
}

/// Returns the label of the player's credits.
Node BuildProfile(Node parent) {
    const Node card = ui::Panel(parent, "Profile")
                          .Tint(ui::kPanel.WithAlpha(0.88f))
                          .Pad(14)
                          .Width(kColumnWidth)
                          .At(ui::kBottomLeft, {kColumnLeft, ui::kMargin})
                          .Column(8);
    card.Add<NotchFit>();
    const Node nameRow = card.AddRow("NameRow").Height(38);
    nameRow.Icon(Icon::Person, 26).Tint(ui::kMutedText);
    const Node name = nameRow.Input().Named("Name");
    name["Placeholder"].Tint(ui::kText).Bold();
    name.Icon(Icon::Edit, 15).Tint(ui::kMutedText).At(ui::kMidRight, {-10, 0});
    name.Get<InputField>().characterLimit = kLongestName;
    name.OnChange(name.Add<NameSave>(), &NameSave::NameInput);

    const Node levelRow = card.AddRow("Level");
    auto& level = levelRow.Add<PlayerLevelDisplay>();
    level.playerLevel = levelRow.Text("").Bold().Grow();
    // The track is exactly as wide as the display's full bar. The fill inside gets a height but no
    // width here, as that depends on the player's experience.
    const Node track = levelRow.Fill("ExpTrack", ui::kFaint, 2).Size(PlayerLevelDisplay::kFullBarWidth, 8);
    level.playerExp = track.Fill("Exp", ui::kAccent, 2).Height(8).At(ui::kMidLeft);
    return ui::AddValueRow(card, Line::Credits).Tint(ui::kCaution);
}

void BuildCorner(Node canvas, SettingMenu& settings) {
    const Node corner = canvas.AddRow("Corner", 14).At(ui::kBottomRight, {-ui::kMargin, 3});
    const Node fps = corner.HudText("", ui::kSmallestSize).Named("Fps").Tint(ui::kGood);
    fps.Add<FpsDisplay>();
    settings.fpsUI = fps;
    corner.HudText("", ui::kSmallestSize).Named("Version").Tint(ui::kMutedText).Add<GetAppVersion>();
}

void BuildDeveloperTools(Node canvas) {
    const Node lines = canvas.Text("").Named("Log").Stretch(ui::kMargin).Aligned(Align::Start, Align::Start);
    lines.Add<ScreenShotTool>();
    auto& log = lines.Add<InGameLog>();
    log.label = lines.FontSize(32).Tint(kWhite);
    log.displayLog = Settings::Get("developer.show_log").Flag();
}

}  // namespace

Node TitleScreen::TabPanel(std::string name, Line title, float height) const {
    const Node panel = ui::Panel(panels, std::move(name))
                           .Hidden()
                           .Size(kTabPanelWidth, height)
                           .At(ui::kTopRight, {-ui::kMargin, -kTabPanelTop})
                           .Column(14);
    // The header is the first child of the column, so what a caller adds to the returned panel
    // follows below it.
    panel.Header(title);
    return panel;
}

/// The windows are made for screens down to 540 lines, on which a text that shrank to fit would be too small to read.
void KeepReadable(Node canvas) {
    // Tab panels start hidden, so a search of active objects alone would miss their labels.
    for (const auto& label : canvas.Object().GetAllInChildren<Label>(Inactive::Include)) {
        label->minFontSize = std::max(label->minFontSize, ui::kSmallestSize);
    }
}

void BuildTitleScene() {
    BuildServices();
    BuildBackdrop();

    SceneObject& logic = Scene::Create("Menus");
    const Node canvas = ui::MakeCanvas(Scene::Create("Canvas"));
    BuildLogo(canvas);
    // A braced list is evaluated from left to right, so the layers are created in this order, with
    // notices over panels. The struct is local and holds references, so a handler that outlives
    // this function must capture a menu and not the struct.
    const TitleScreen screen{canvas.Layer("MainButtons"), canvas.Layer("Panels"), canvas.Layer("Notices"), logic,
                             logic.Add<StartMenu>(),      logic.Add<MainMenu>(),  logic.Add<SettingMenu>()};
    screen.start.mainButton = screen.settings.mainButton = screen.mainButtons;

    BuildSound(screen.tabs);
    // The argument runs first: the online windows are built before the choices, whose Multiplayer
    // button needs the component that is returned.
    BuildChoices(screen, BuildOnlineWindows(screen.panels.Layer("Online"), screen.start));
    BuildTabs(screen);
    BuildPlayWindows(screen);
    BuildSettingsWindows(screen);
    BuildInventoryWindow(screen);
    BuildAdvertWindows(screen);
    // The profile card is built first, as its credits label becomes the military menu's `moneyV`.
    BuildShopWindows(screen, BuildProfile(screen.mainButtons));
    BuildHelpWindow(screen);
    BuildDialogs(canvas);
    BuildCorner(canvas, screen.settings);
    BuildLoadingScreen(canvas, screen.start);

    const ui::Notice exit = ui::AddNotice(canvas, "Exit", Line::Quit, Line::QuitQuestion);
    exit.Answer(Line::Back, screen.start, &StartMenu::ExitBack)
        .Answer(Line::Quit, screen.start, &StartMenu::Exit, true);
    screen.start.exitUI = screen.tabs.exit = exit.root;
    BuildDeveloperTools(canvas);
    // Created after the other layers, so that the black lies over windows, dialogs and the loading
    // screen.
    canvas.Layer("FadeIn").Background(kBlack, 0).Add<StartFadeInEffect>();
    // Must stay the last step, because labels that are added afterwards are not reached.
    KeepReadable(canvas);
}

}  // namespace content

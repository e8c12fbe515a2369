/*
 * Builds the windows for starting, finding and leaving a match, and the loading screen. The create
 * panel pairs its pickers with previews of the map and the mode. The buttons call methods of
 * StartMenu, and the objects it has to show, hide or fill are stored in its fields. Several lists
 * there are matched by position, so the order in which they are filled matters.
 */
#include "content/frontend/title_parts.h"
#include "content/maps/map_picture.h"
#include "content/ui/notices.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/effects/looping_effects.h"
#include "frontend/languages.h"
#include "frontend/main_menu.h"
#include "frontend/name_lines.h"
#include "frontend/start_menu.h"

namespace content {
namespace {

using ui::Icon;
using ui::Node;

constexpr Vector2 kPreviewSize{432, 243};

// Stacks the map pictures in one frame and puts the cards of the modes below it. One of each is
// visible at first.
void BuildPreview(Node column, StartMenu& start) {
    const Node frame = column.Fill("Preview", ui::kWell).Height(kPreviewSize.y);
    // Goes through kMapLines, the list that also fills the map picker, so a picture's place in
    // mapImages is the number of its option.
    for (int map = 0; map < std::ssize(kMapLines); ++map) {
        // The picture is kept at the map's index and the preview is made from that same entry.
        start.loadingPictures.emplace_back(MapPicture(StartMenu::GetMapName(map)));
        const Node picture = frame.Image(start.loadingPictures.back()).Stretch().Border(ui::kEdge);
        picture.Get<Picture>().fit = Picture::Fit::Cover;
        start.mapImages.push_back(map == 0 ? picture : picture.Hidden());
    }
    for (const Topic& objective : kModeTopics) {
        const Node card = column.AddRow("Objective", 14).Background(ui::kCard).Pad(14, 8).Height(88);
        card.Icon(objective.icon, 40).Tint(ui::kAccent);
        card.Paragraph(objective.text).FontSize(16).Aligned(Align::Start).Grow();
        // An empty list marks the first card, the only one left visible, so objectives must be
        // empty on entry. The cards follow kModeTopics and the picker kModeLines, and the two
        // orders must agree.
        start.objectives.push_back(start.objectives.empty() ? card : card.Hidden());
    }
}

void BuildCreatePanel(const TitleScreen& screen) {
    StartMenu& start = screen.start;
    const Node panel = screen.TabPanel("CreateGame", Line::CreateGame);
    // The panel goes to the start menu and to the tabs alike, so both refer to one object.
    start.startMenu1 = screen.tabs.startMenu1 = panel;

    const Node sides = panel.AddRow("Sides", 22);
    BuildPreview(sides.AddColumn("Look").Width(kPreviewSize.x), start);
    const Node choices = sides.AddColumn("Choices", 4).Grow();
    // Adds a caption, a dropdown and a gap to the column. The dropdown itself is bound as the
    // argument of the change method.
    const auto picker = [&](const char* name, Line caption, const std::vector<ui::Words>& options, auto change) {
        choices.Caption(caption);
        const Node dropdown = choices.Dropdown(options).Named(name);
        dropdown.OnChange(start, change, dropdown);
        choices.Spacer(4);
        return dropdown;
    };
    StartMenu::Pickers& pickers = start.pickers;
    pickers.map = picker("Map", Line::Map, {kMapLines.begin(), kMapLines.end()}, &StartMenu::ChangeMap);
    // The list of maps ends above the buttons, which it would hide.
    pickers.map->listStyle.mostRowsInView = 7.5f;
    pickers.mode = picker("Mode", Line::Mode, {kModeLines.begin(), kModeLines.end()}, &StartMenu::ChangeMode);
    pickers.difficulty = picker("Difficulty", Line::Difficulty, {kDifficultyLines.begin(), kDifficultyLines.end()},
                                &StartMenu::ChangeDifficulty);
    // Here option 0 is with a squad and option 1 is solo.
    pickers.solo = picker("Solo", Line::Team, {Line::WithSquad, Line::Solo}, &StartMenu::SoloMode);

    panel.Divider();
    const Node buttons = panel.AddRow("Buttons");
    // The hint is 432 + 12 = 444 wide, so the buttons start roughly below the choices, which begin
    // at 432 + 22 = 454.
    buttons.Paragraph(Line::LocalHint)
        .FontSize(ui::kCaptionSize)
        .Tint(ui::kMutedText)
        .Aligned(Align::Start)
        .Width(kPreviewSize.x + 12);
    buttons.Button(Line::Back, start, &StartMenu::GameBack).Named("Back").Height(50).Grow();
    buttons.Button(Line::Start, start, &StartMenu::StartGame)
        .Named("Start")
        .Height(50)
        .FontSize(21)
        .WithIcon(Icon::Play)
        .Primary()
        .Grow(1.6f);
}

// Builds the notice shown during a search and those for the ways a match can fail or end. Apart
// from the first, they are undimmed and share one dimmer.
void BuildSearchNotices(const TitleScreen& screen) {
    StartMenu& start = screen.start;
    const ui::Notice searching = ui::AddNotice(screen.notices, "Searching", Line::JoinLocalGame, Line::Searching);
    searching.message.Add<EllipsisEffect>();
    // Finds the header by its path, so this depends on the names that AddNotice gives to its
    // parts.
    ui::AddSpinner(searching.root["Panel/Header"]);
    start.searching = searching.Answer(Line::Cancel, start, &StartMenu::StopSearching).root;

    start.sureWin = ui::AddDimmer(screen.notices, "StartDimmer");
    // Returns the button and not the notice, so that handlers can be chained to it. The roots are
    // fetched by name further down.
    const auto notice = [&](const char* name, Line title, Line text) {
        return ui::AddUndimmedNotice(screen.notices, name, title, text).buttons.Button(Line::Ok).Primary().Grow();
    };
    const auto rootOf = [&](const char* name) { return screen.notices[name]; };
    // One click runs both handlers: the failure is dealt with and the main buttons come back.
    notice("NoHost", Line::Notice, Line::NoHostFound)
        .OnClick(start, &StartMenu::JoinFailed)
        .OnClick(start, &StartMenu::ShowMainButton);
    notice("OtherVersion", Line::Notice, Line::VersionMismatch).OnClick(start, &StartMenu::JoinFailedV);
    notice("StartFailed", Line::Notice, Line::HostFailed).OnClick(start, &StartMenu::StartFailed);
    // Its words are those of the way the last match ended, set as it opens.
    const ui::Notice ended =
        ui::AddUndimmedNotice(screen.notices, "Disconnected", TextOf(Line::Disconnected), TextOf(Line::ConnectionLost));
    ended.buttons.Button(Line::Ok).Primary().Grow().OnClick(start, &StartMenu::DisconnectedWindow, false);
    // The result is used at once, so the notice must have a descendant named Title.
    start.disconnectedTitle = ended.root.Object().FindDescendant("Title")->Get<Label>();
    start.disconnectedText = ended.message.Get<Label>();
    // These names must match those given above, and the lookups must come after the notices are
    // made.
    start.joinWin = rootOf("NoHost");
    start.joinWinV = rootOf("OtherVersion");
    start.startFailed = rootOf("StartFailed");
    start.disconnectedWin = rootOf("Disconnected");
}

}  // namespace

void BuildPlayWindows(const TitleScreen& screen) {
    BuildCreatePanel(screen);
    BuildSearchNotices(screen);
}

// Builds a hidden picture over the whole canvas, with the title, a line of text and a spinner on
// top. The picture itself starts empty.
void BuildLoadingScreen(Node canvas, StartMenu& start) {
    const Node loading = canvas.Image().Named("Loading").Stretch().Hidden();
    loading.Get<Picture>().fit = Picture::Fit::Cover;
    // Keeps clicks from reaching the menus underneath while the screen is up.
    loading.Get<Picture>().blocksPointer = true;
    // Both fields hold the same object, so hiding it through one hides it for the other.
    start.loading = start.onlineLoading = loading;

    const Node shade = loading.Fill("Shade", kClear).At(ui::kBottom).Height(320);
    // The anchors at 0 and 1 stretch the shade across the full width, whatever the size of the
    // screen.
    shade.Widget().anchorMin.x = 0;
    shade.Widget().anchorMax.x = 1;
    shade.Get<Picture>().gradient = {.end = {0, 0, 0, 0.92f}};
    loading.Fill("Mark", ui::kAccent).Size(6, 100).At(ui::kBottomLeft, {48, 48});
    // The title starts at 82, just above the text below it, which ends at 48 + 32 = 80. No field
    // keeps either label, so they have to be found by name.
    loading.Heading("").Named("Title").FontSize(56).Size(860, 70).At(ui::kBottomLeft, {72, 82});
    loading.Text("").Named("Des").FontSize(24).Size(860, 32).At(ui::kBottomLeft, {74, 48});
    const Node busy = loading.AddRow("Busy", 12).At(ui::kBottomRight, {-48, 48});
    busy.Heading(Line::Loading).FontSize(20);
    ui::AddSpinner(busy);
}

}  // namespace content

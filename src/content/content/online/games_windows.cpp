/*
 * Builds the list of games with its report question, and the window that creates a game with its
 * progress notice. GamesListUi makes its rows from a template that calls BuildGameRow, and one
 * table of columns feeds both the titles and the rows. CreateGameUi gets its maps and dropdowns
 * here, and at the end the player's earlier choices are put back through the handlers, which must
 * be connected by then.
 */
#include "content/maps/map_picture.h"
#include "content/maps/map_plan.h"
#include "content/online/online_windows.h"
#include "content/ui/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/languages.h"
#include "frontend/name_lines.h"
#include "frontend/online/create_game_progress_ui.h"
#include "frontend/online/create_game_ui.h"
#include "frontend/online/games_list_ui.h"
#include "frontend/online/moving_widgets.h"

namespace content {
namespace {

using namespace Lattice;
using ui::Icon;
using ui::Node;

constexpr float kLockWidth = 18;
constexpr float kRowInset = 14;

constexpr struct {
    Line title;
    float share;
    Ref<Label> GamesListUiItem::*label;
} kColumns[] = {{Line::Name, 2.4f, &GamesListUiItem::Name},
                {Line::Map, 1.5f, &GamesListUiItem::MapName},
                {Line::Mode, 1.6f, &GamesListUiItem::Mode},
                {Line::Difficulty, 1.2f, &GamesListUiItem::Difficulty},
                {Line::Players, 0.9f, &GamesListUiItem::Online}};

// Runs for a row when the template is used. The button's click goes to the item, which knows its
// list through ListView.
void BuildGameRow(SceneObject& object, Ref<GamesListUi> list) {
    const Node row = Node(object).Background(ui::kCard).Height(ui::kControlHeight).Pad(kRowInset, 0).Row();
    auto& item = row.Add<GamesListUiItem>();
    row.Add<Button>().clicked.Add(item, &GamesListUiItem::OnClick);
    item.ListView = list;
    item.BgImage = row;
    item.DefaultBgColor = ui::kCard;
    item.UnknownMapName = TextOf(Line::Unknown);
    item.SelectedBgColor = ui::kAccent;
    // The fixed width is on the group around the icon, so a hidden lock leaves the columns after
    // it in place. The titles have a spacer of the same width.
    item.LockImage = row.Group("Lock").Width(kLockWidth).Icon(Icon::Lock, kLockWidth).Centered();
    for (const auto& column : kColumns) {
        // The member pointer picks the field to fill: for the Map column this line sets
        // item.MapName.
        item.*column.label = row.Text("").Grow(column.share);
        (item.*column.label)->minFontSize = ui::kSmallestSize;
    }
    // Name is bound by the loop above, so it can be used only after it.
    item.Name->bold = true;
}

CreateGameProgressUi& BuildProgressWindow(Node layer) {
    // In English, like the progress that it reports.
    const ui::Notice window = ui::AddNotice(layer, "CreateProgress", "Creating a game", " ");
    // The spinner is put into the notice's header by path, so this depends on the node names that
    // AddNotice gives.
    window.root["Panel/Header"].Icon(Icon::Spinner, 28).Tint(ui::kAccent).Add<RotatingImageUi>();
    auto& progress = window.root.Add<CreateGameProgressUi>();
    progress.StatusText = window.message;
    // Answer gives back the notice, and its buttons are kept, so AbortButton is the row around the
    // button and not the button alone.
    progress.AbortButton = window.Answer("Abort", progress, &CreateGameProgressUi::OnAbortClick).buttons;
    return progress;
}

}  // namespace

GamesListUi& BuildGamesList(Node layer) {
    const ui::Modal window = ui::Dialog(layer, "GamesList", Line::Games, 1180, 672);
    auto& games = window.root.Add<GamesListUi>();

    const Node table = window.body.AddColumn("Table", 6).Grow();
    const Node titles = table.AddRow("Titles").Pad(kRowInset, 0);
    titles.Spacer(kLockWidth);
    for (const auto& column : kColumns) titles.Caption(column.title).Grow(column.share);
    const Node rows = table.Scroll("Games", 0, 4);
    // The rows are narrowed by the list's own right padding, so the titles need it too. It is
    // added to their inset of 14: a list padding of 10 would make 24.
    titles.Widget().padding.right += rows.Widget().padding.right;
    games.LayoutGroup = rows;
    // The template outlives this call, so it holds its own Ref to the list instead of a reference
    // to the local variable.
    games.ItemTemplate = {"Game", [list = Ref(games)](SceneObject& row) { BuildGameRow(row, list); }};
    games.EmptyNotice = table.Text(Line::NoGames).Named("Empty").Tint(ui::kMutedText).Centered().Hidden();

    window.body.Divider();
    const Node actions = window.body.AddRow("Footer", 18)
                             .Aligned(Align::End, Align::End)
                             .AddColumn("Actions", 8)
                             .Aligned(Align::Start, Align::End)
                             .Width(380);
    const Node minor = actions.AddRow("Minor", 8);
    minor.Button(Line::Refresh, games, &GamesListUi::OnRefreshClick).Named("Refresh").WithIcon(Icon::Refresh).Grow();
    games.ReportButton =
        minor.Button(Line::Report, games, &GamesListUi::OnReportClick).Named("Report").WithIcon(Icon::Flag).Grow();
    actions.Button(Line::CreateGame, games, &GamesListUi::OnCreateGameClick).Named("Create").WithIcon(Icon::Plus);
    games.GameJoinButton = actions.Button(Line::Join, games, &GamesListUi::OnJoinGameClick)
                               .Named("Join")
                               .WithIcon(Icon::Play)
                               .Primary()
                               .Height(50);

    // The question is a child of the list's window, so it vanishes when that window is hidden.
    const ui::Notice report = ui::AddNotice(window.root, "ConfirmReport", Line::Report, Line::ReportQuestion);
    report.buttons.Button(Line::Cancel, [root = report.root] { root.Hidden(); }).Grow();
    games.ReportWindow = report.Answer(Line::Report, games, &GamesListUi::ConfirmReport, true).root;
    return games;
}

Node BuildCreateGameWindow(Node layer) {
    const ui::Modal window = ui::Dialog(layer, "CreateRoom", Line::CreateGame, 900);
    ui::AddCloseButton(window);
    auto& create = window.root.Add<CreateGameUi>();
    // The index links the two arrays: kMapNames gives the name and the picture, kMapLines the
    // words at the same place, so both must keep the same order.
    for (std::size_t map = 0; map < kMapNames.size(); ++map) {
        const std::string name(kMapNames[map]);
        create.Maps.push_back({name, {name}, MapPicture(name), kMapLines[map]});
    }

    const Node sides = window.body.AddRow("Sides", 22);
    create.MapImage = sides.Image().Width(400).Border(ui::kEdge);
    create.MapImage->fit = Picture::Fit::Cover;
    const Node fields = sides.AddColumn("Fields").Grow();
    create.RoomName = fields.Field(Line::GameName).Input().Named("RoomName").Grow(1.3f);
    create.RoomName->characterLimit = create.MaxNameLength;
    create.RoomName->submitted.Add(create, &CreateGameUi::OnCreateClick);
    const auto picker = [&](const char* name, Line caption, const std::vector<ui::Words>& options) {
        return fields.Field(caption).Dropdown(options).Named(name).Grow(1.3f);
    };
    // The maps are not passed as options, unlike the choices of the other pickers; here the
    // dropdown is made empty.
    create.Map = picker("Map", Line::Map, {}).OnChange(create, &CreateGameUi::OnMapChange);
    // Its list ends above the button, which it would hide.
    create.Map->listStyle.mostRowsInView = 4.5f;
    // The last mode line is left out, so it cannot be chosen here. The others keep their index,
    // since the cut is at the end.
    const Node mode = picker("Mode", Line::Mode, {kModeLines.begin(), kModeLines.end() - 1});
    // Connected before SetValue is called further down; otherwise the restored choice would show
    // in the dropdown without reaching the handler.
    mode.OnChange(create, &CreateGameUi::OnModeChange, mode);
    const Node difficulty = picker("Difficulty", Line::Difficulty, {kDifficultyLines.begin(), kDifficultyLines.end()});
    difficulty.OnChange(create, &CreateGameUi::OnDifficultyChange, difficulty);
    // The index is not the number of players: index 0 reads "4" and index 6 reads "10".
    create.MaxPlayers = picker("Players", Line::Players, {"4", "5", "6", "7", "8", "9", "10"});
    // What the player chose before this title scene, which the handlers take up as if it were chosen again.
    mode.Get<Dropdown>().SetValue(CreateGameUi::chosenMode);
    difficulty.Get<Dropdown>().SetValue(CreateGameUi::chosenDifficulty);

    window.body.Divider();
    window.body.AddRow("Buttons")
        .Aligned(Align::End)
        .Button(Line::CreateGame, create, &CreateGameUi::OnCreateClick)
        .Named("Create")
        .Primary()
        .Size(260, 48);
    // Built in the layer and not in this window, so progress can still be seen once this window is
    // hidden.
    create.ProgressUi = BuildProgressWindow(layer);
    return window.root;
}

}  // namespace content

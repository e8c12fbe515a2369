/*
 * Builds the score window and fills a RecordBoard with references to its parts. The title row and
 * the player rows both walk ScoreColumns() and pass through InColumn, which is what keeps headers
 * and cells in line. Rows are not created here: BuildRow is registered as a pool, and the board is
 * given the scroll area as their parent. The board is returned because the support window and the
 * general buttons are bound to it afterwards.
 */
#include "content/combat/pools.h"
#include "content/player/sections.h"
#include "director/wave_manager.h"
#include "engine/ui/label.h"
#include "frontend/effects/words_alpha.h"
#include "frontend/line.h"
#include "player/control/player_control.h"
#include "player/record_board.h"

namespace content {
namespace {

constexpr float kRowHeight = 34, kRowGap = 3, kRowPadding = 12;
// The name's weight when the row's free width is shared out; the other columns use the default of
// Grow.
constexpr float kNameShare = 1.2f;
/// Between the columns.
constexpr float kColumnGap = 6;
/// The least room between two headers' words, so that each reads as a word of its own. A header with less room breaks
/// between its words.
constexpr float kHeaderGap = 1.5f * ui::kCaptionSize;

// Shared by headers and cells, so a change of width or alignment made here reaches both. Names
// keep to the left and the other columns to the right.
ui::Node InColumn(ui::Node text, const ScoreColumn& column) {
    return column.title == Line::Name ? text.Grow(kNameShare) : text.Grow().Aligned(Align::End);
}

void BuildRow(SceneObject& object) {
    // The border marks the player's own row, which the board draws in its highlight colour.
    const auto row =
        ui::Node(object).Background(ui::kCard).Border(kClear, 2).Height(kRowHeight).Pad(kRowPadding, 0).Row(kColumnGap);
    auto& element = row.Add<PlayerElementUI>();
    // Each column holds a pointer to a member of PlayerElementUI, so this fills the field that
    // belongs to the column. A new column needs a field there and an entry in the table, but no
    // change here.
    for (const ScoreColumn& column : ScoreColumns()) element.*column.cell = InColumn(row.Text(""), column);
}

void AddFooter(ui::Node body, RecordBoard& board, PlayerControl& control) {
    const auto footer = body.AddRow("Footer").Height(ui::kControlHeight);
    board.expT = footer.Text("").FontSize(22).Bold().Tint(ui::kAccent).Width(170);
    // Takes up the free width between the experience and what follows. It starts at zero opacity.
    footer.Text("").Named("RestartMsg").Tint(ui::kMutedText).Grow().Aligned(Align::End).Fadable(0).Add<WordsAlpha>();
    board.gameOverMsg = footer.Text(Line::LastRound).Tint(ui::kCaution).Width(620).Aligned(Align::End).Hidden();

    const auto buttons = footer.AddRow("Buttons").Hidden();
    buttons.Button(Line::Leave, control, &PlayerControl::Exit).Named("Leave").Width(150);
    // The wave manager is looked up when the button is pressed and not when it is built, so it
    // need not exist yet at this point.
    buttons.Button(Line::Restart, [] { WaveManager::waveManagerScript->ResetRound(); })
        .Named("Restart")
        .Hotkey(Key::Space)
        .Primary()
        .Width(240);
    // The row is stored and hidden as a whole, so Leave and Restart appear together.
    board.buttons = buttons;
}

}  // namespace

RecordBoard& AddScoreWindow(ui::Node canvas, PlayerControl& control, int mapIndex) {
    auto& board = canvas.Add<RecordBoard>();
    board.mapIndex = mapIndex;
    board.normalColor = ui::kText;
    board.highlightColor = ui::kAccent;
    board.deadColor = Color::Hex(0x7C8288);
    board.heroColor = ui::kFriendly;

    const auto window = ui::Dialog(canvas, "RecordBoard", "", 1200);
    board.recordBoard = window.root;
    // The dialog made this label from the empty title, and the board writes the result into it.
    board.resultT = window.header["Title"].FontSize(32);
    board.closeButton = window.header.Button(Line::Close, board, &RecordBoard::DisableRecordBoard)
                            .Named("Close")
                            .Hotkey(Input::BoundKey("Score"))
                            .Width(160);

    board.winnerT = window.body.Text("").Named("Winner").FontSize(22).Bold();
    const auto details = window.body.AddRow("Details");
    board.detailT = details.Text("").Tint(ui::kMutedText).Grow();
    board.timeT = details.Text("").Tint(ui::kMutedText);

    // The gap and padding have to match those of BuildRow, or the headers would drift away from
    // their columns.
    const auto titles = window.body.AddRow("Titles", kColumnGap).Pad(kRowPadding, 0);
    for (const ScoreColumn& column : ScoreColumns()) {
        // Numbers and their headers keep to the right of their column, so each header keeps clear of the one before.
        const bool isName = column.title == Line::Name;
        const auto title = InColumn(titles.AddRow("Title", 0), column);
        // The row already leaves kColumnGap between columns, so only the rest is added as padding:
        // the two together make kHeaderGap.
        if (!isName) title.Widget().padding.left = kHeaderGap - kColumnGap;
        title.Caption(column.title).Grow().Aligned(isName ? Align::Start : Align::End, Align::End).Get<Label>().wraps =
            true;
    }
    // Eight rows of 34 with a gap of 3 each give 296; further players are reached by scrolling.
    const auto rows = window.body.Scroll("Rows", 8 * (kRowHeight + kRowGap), kRowGap);
    // The scroll area has padding of its own on the right, which narrows the rows. The titles take
    // on the same amount, so this has to follow the call to Scroll.
    titles.Widget().padding.right += rows.Widget().padding.right;
    board.playerElementContent = rows;
    AddPool({"PlayerElementUI", BuildRow});

    AddFooter(window.body, board, control);
    return board;
}

}  // namespace content

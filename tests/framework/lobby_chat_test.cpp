/*
 * Builds the lobby window on a canvas, hands packets to its chat and compares what would be drawn
 * with the expected text and colours. Receive takes the last child of the message list as the new
 * line, and ShownBy lays out that label. The tests can therefore tell markup that takes effect
 * from tags that stay visible as typed.
 */
#include "content/online/lobby_windows.h"
#include "engine/platform/utf8.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"
#include "frontend/online/lobby/lobby_chat_ui.h"
#include "frontend/online/lobby/lobby_ui.h"
#include "support/engine_test.h"
#include "support/stepping.h"

using namespace Lattice;

namespace {

/// What a line of the lobby window's chat shows, and in which colour each character is drawn.
struct Shown {
    std::string text;
    std::vector<Color> colors;
};

Shown ShownBy(const Label& line) {
    const TextBlock block(line.text, {.markup = line.markup});
    Shown shown;
    std::u32string text;
    for (const auto& character : block.characters) {
        text += character.code;
        // A character without a colour of its own takes the label's. There is one colour per
        // character but the text is in bytes, so comparing the two sizes works for ASCII lines.
        shown.colors.push_back(character.color.value_or(line.color));
    }
    shown.text = Utf8::Encode(text);
    return shown;
}

class LobbyChat : public EngineTest {
protected:
    // The window is built by the member's initializer, which runs before this body, so the frame
    // already includes it.
    LobbyChat() { StepFrame(); }

    Shown Receive(const LobbyChatPacket& packet) const {
        chat.OnMessageReceived(packet);
        return ShownBy(*chat.MessagesList->Child(chat.MessagesList->ChildCount() - 1).Get<Label>());
    }

    LobbyChatUi& chat = *content::BuildLobbyWindow(ui::MakeCanvas(Scene::Create("Canvas")))
                             .Object()
                             .GetInChildren<LobbyChatUi>(Inactive::Include);
};

TEST_F(LobbyChat, TheLobbysOwnLinesAreColouredByTheirMarkupAndAPlayersStandAsTyped) {
    EXPECT_EQ(chat.GenerateMessageText({.Sender = "System", .Message = "Servers are busy", .IsError = true}),
              "<color=#FF0000FF>[System]: Servers are busy</color>");
    // Channels are limited to 0 to 1 and then scaled: 0.5 gives 80, 1.5 gives FF, and -1 gives 00.
    EXPECT_EQ(LobbyChatUi::ToColoredText("x", {0.5f, 1.5f, -1, 0}), "<color=#80FF0000>x</color>");

    // "[System]: " has 10 characters and the message 16.
    const std::vector red(26, kRed);
    const Shown busy = Receive({.Sender = "System", .Message = "Servers are busy", .IsError = true});
    EXPECT_EQ(busy.text, "[System]: Servers are busy");
    EXPECT_EQ(busy.colors, red);

    const std::string typed = "<color=#00FF00FF>green</color> <b>";
    const Shown quoted = Receive({.Sender = "System", .Message = typed, .IsError = true});
    EXPECT_EQ(quoted.text, "[System]: " + typed);
    EXPECT_EQ(quoted.colors, std::vector(quoted.text.size(), kRed)) << "a quoted name stays plain text";

    const Shown said = Receive({.Sender = "Mara", .Message = typed});
    EXPECT_EQ(said.text, "[Mara]: " + typed);
    EXPECT_EQ(said.colors, std::vector(said.text.size(), kWhite));
}

}  // namespace

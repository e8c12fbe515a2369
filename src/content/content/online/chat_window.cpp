/*
 * Lays out the chat as a column with two parts, a well of scrolling lines and a bar for input, and
 * binds both to one ChatUi. The component is added before the parts, so that each can be stored in
 * its fields and the buttons can call its handlers. No lines are made here; ChatUi gets a template
 * from which to make them.
 */
#include "content/online/online_windows.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "frontend/line.h"
#include "frontend/online/chat/chat_ui.h"

namespace content {

using Lattice::ChatUi;
using ui::Icon;
using ui::Node;

Node BuildChatWindow(Node parent) {
    constexpr float kButtonSide = 36;
    const Node window = parent.AddColumn("Chat", 6).Height(200).Aligned(Align::Start, Align::End);
    auto& chat = window.Add<ChatUi>();

    const Node messages = window.AddColumn("Messages").Background(ui::kWell).Pad(10, 6).Grow();
    // One node fills both fields, so what is done to the background is done to the whole message
    // area.
    chat.Messages = messages;
    chat.MessagesBg = messages;
    chat.MessagesList = messages.Scroll("Lines", 0, 1);
    messages.Get<ScrollView>().followsEnd = true;
    chat.MessageTemplate = {"Line", [](SceneObject& line) {
                                Label& label = Node(line).Add<Label>();
                                label.fontSize = 16;
                                label.wraps = true;
                            }};

    const Node bar = window.AddRow("Bar", 6).Height(kButtonSide);
    // The toggle belongs to the bar itself, not to InputRow or ChatControls, so it stays usable if
    // those two are hidden.
    bar.IconButton(Icon::Chat, kButtonSide).Named("Toggle").OnClick(chat, &ChatUi::OnToggleChat);
    const Node input = bar.AddRow("InputRow", 6).Height(kButtonSide).Grow();
    chat.InputRow = input;
    // The chat's own lines are in English; what players write is in theirs.
    chat.InputField = input.Input(Line::ChatPromptWhisper);
    input.IconButton(Icon::Send, kButtonSide).Named("Send").OnClick(chat, &ChatUi::OnSendClick);
    const Node controls = bar.AddRow("Controls", 6);
    chat.ChatControls = controls;
    controls.IconButton(Icon::Up, kButtonSide).Named("Larger").OnClick(chat, &ChatUi::OnSizeIncreaseClick);
    controls.IconButton(Icon::Down, kButtonSide).Named("Smaller").OnClick(chat, &ChatUi::OnSizeDecreaseClick);
    controls.IconButton(Icon::Contrast, kButtonSide).Named("Background").OnClick(chat, &ChatUi::OnToggleBgClick);
    return window;
}

}  // namespace content

/*
 * Builds the chat column of the match canvas: its ChatManager is handed the list for the lines, a
 * hidden input field, and two named item recipes that share BuildLine, so chat and console lines
 * look alike.
 */
#include "content/player/sections.h"
#include "engine/platform/application.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "frontend/effects/words_alpha.h"
#include "frontend/line.h"
#include "player/chat_manager.h"

namespace content {
namespace {

constexpr float kWidth = 400;
/// The host cuts off what is longer.
constexpr int kLongestMessage = 36;
constexpr Seconds kFadeTime = 2s;

void BuildLine(SceneObject& object) {
    auto& label = ui::Node(object).Fadable().Add<Label>();
    label.fontSize = ui::kSmallestSize;
    label.minFontSize = ui::kSmallestSize;
    label.color = ui::kText;
    label.bold = true;
    label.wraps = true;
    label.outline = {0, 0, 0, 0.75f};
    // Counted back from the item's lifetime, so a change of kLifetime moves the fade with it. The
    // lifetime has to stay above kFadeTime, or the start would be negative.
    object.Add<WordsAlpha>().startFadeTime = ChatMessageItem::kLifetime - kFadeTime;
    object.Add<ChatMessageItem>();
}

}  // namespace

void AddChat(ui::Node canvas) {
    const auto column = canvas.AddColumn("Chat", 8).Width(kWidth);
    // A phone's keyboard covers the lower half.
    if (Application::IsPhone())
        column.At(ui::kTopLeft, {190, -84});
    else
        column.At(ui::kBottomLeft, {ui::kMargin, 150});

    auto& chat = column.Add<ChatManager>();
    chat.chatWindow = column.AddColumn("Lines", 3);
    // The manager has to exist before the field, because the field's change handler is bound to
    // it.
    chat.chatButton = column.Input(Line::ChatPrompt).OnChange(chat, &ChatManager::OnEndEdit).Hidden();
    chat.chatButton->characterLimit = kLongestMessage;
    chat.chatMsgItem = {"ChatMessage", BuildLine};
    chat.consoleMsgItem = {"ConsoleMessage", BuildLine};
}

}  // namespace content

/*
 * Shows chat messages in a bounded list and sends what the user types. Waking restores the saved
 * visibility; starting subscribes to the client and joins the automatic channels, at once if
 * someone is already logged in. Incoming packets are formatted by type and end up in Push, which
 * reuses the oldest label when the list is full. Submitted text goes either to the command handler
 * or to the default channel, and replies rely on the sender that the last whisper left behind.
 */
#include "frontend/online/chat/chat_ui.h"

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointers.h"
#include "framework/core/nexa.h"
#include "framework/core/text_rules.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/window_basics.h"
#include "frontend/visibility.h"

namespace Lattice::MasterServer {
namespace {

constexpr float kLeastVisibleAlpha = 0.1f;
// Its alpha must stay below kLeastVisibleAlpha, since that's how OnToggleBgClick tells that the
// background is hidden.
constexpr Color kNoBackground{0, 0, 0, 0.01f};

}  // namespace

void ChatUi::OnWake() {
    // Kept before any toggle can overwrite it, as it's the colour that OnToggleBgClick restores.
    backgroundColor = MessagesBg->color;
    InputField->submitted.Add(*this, &ChatUi::OnSendClick);
    SetVisible(Preferences::GetInt(VisibilityPrefKey, 1) > 0);
}

void ChatUi::OnStart() {
    NexaClient& client = Nexa::Client();
    client.Auth.LoggedIn.Add(*this, &ChatUi::OnLoggedIn);
    client.Chat.MessageReceived.Add(*this, &ChatUi::OnMessageReceived);
    client.Chat.UserJoinedChannel.Add(*this, &ChatUi::OnUserJoinedChannel);
    client.Chat.UserLeftChannel.Add(*this, &ChatUi::OnUserLeftChannel);
    if (client.Auth.IsLoggedIn()) OnLoggedIn();
}

void ChatUi::OnFrame() {
    if (!InputField->IsLive()) return;
    const bool focused = InputField->IsFocused();
    // Stores the new state and compares the old one in a single step, so the event is raised once
    // for each change and not on each frame.
    if (std::exchange(wasFocused, focused) != focused) OnInputFocusChange.Raise(focused);
    // The leading :: is needed because the member InputField hides the class of the same name.
    if (!FocusOnEnterClick || !Input::Pressed(Key::Enter) || ::InputField::KeyboardTaken()) return;
    // Enter takes the focus only if the field is the topmost control at its own position, so a
    // window lying over the chat keeps it from doing so.
    const bool isCovered = Pointers::At(InputField->Position()).control != InputField.Get();
    if (!isCovered) InputField->Focus();
}

void ChatUi::OnLoggedIn() {
    for (const std::string& channel : AutoJoinChannels) {
        // The channel is copied into the callback, as the answer comes after the loop has moved
        // on.
        Nexa::Client().Chat.JoinChannel(channel, WhileAlive(*this, [this, channel](bool joined, const std::string&) {
                                            if (joined) PushInfoMessage(JoinedText(channel));
                                        }));
    }
}

void ChatUi::OnUserJoinedChannel(const std::string& channel, const std::string& user) {
    PushInfoMessage(fmt::format("Player '{}' joined '{}'", user, channel));
}

void ChatUi::OnUserLeftChannel(const std::string& channel, const std::string& user) {
    PushInfoMessage(fmt::format("Player '{}' left '{}'", user, channel));
}

std::string ChatUi::JoinedText(const std::string& channel) const {
    return fmt::format(fmt::runtime(ChannelJoinedMessage), channel);
}

Label& ChatUi::Push(std::string text, Color color) {
    if (currentMessages.size() < MaxMessages) {
        currentMessages.push_back(MessageTemplate.Instantiate(MessagesList).Get<Label>());
    } else {
        // Moves the oldest label to the back to be overwritten: with a limit of 3, labels A, B, C
        // become B, C, A, and A takes the new text. MaxMessages must be at least 1, or there would
        // be no label to rotate.
        std::ranges::rotate(currentMessages, currentMessages.begin() + 1);
    }
    Label& line = *currentMessages.back();
    BringToFront(line.Object());
    line.text = std::move(text);
    line.color = color;
    // A reused label may still have markup on from a channel message, and plain lines contain text
    // from other players that must show as typed.
    line.markup = false;
    return line;
}

void ChatUi::OnMessageReceived(const ChatMessagePacket& packet) {
    if (packet.Type == ChatMessagePacket::ChannelMessage) PushChannelMessage(packet);
    if (packet.Type != ChatMessagePacket::PrivateMessage) return;
    lastWhisperFrom = packet.Sender;
    PushPrivateMessage(packet.Sender, packet.Message);
}

void ChatUi::PushPrivateMessage(const std::string& sender, const std::string& message) {
    Push(fmt::format("[{}] whispers: {}", sender, message), PrivateColor);
}

void ChatUi::PushChannelMessage(const ChatMessagePacket& packet) {
    const std::string channel = TextRules::ToLower(packet.Receiver);
    const auto masks = [&](const std::string& mask) { return channel.find(TextRules::ToLower(mask)) != channel.npos; };
    const std::string said = fmt::format("[{}]: {}", packet.Sender, packet.Message);
    // A channel is local if its name contains one of the masks, ignoring case: mask "Loc" matches
    // "local-1". An empty mask would match every channel.
    if (channel.empty() || std::ranges::any_of(ChannelMasks, masks)) {
        Push(said, LocalColor);
    } else {
        // The line is shown with markup on for the coloured tag, so the channel name, sender and
        // message are escaped to keep them from being read as markup.
        const std::string tag = Label::Colored(Label::Escape(packet.Receiver), ChannelColor);
        // Markup is switched on after the push, because Push switches it off.
        PushNormalMessage(fmt::format("[{}] {}", tag, Label::Escape(said))).markup = true;
    }
}

void ChatUi::OnSendClick() {
    const std::string text = InputField->Value();
    if (text.empty()) return;
    text.starts_with('/') ? HandleCommand(text) : HandleLocalMessage(text);
    // Cleared without waiting for the server, so text whose sending fails has to be typed again.
    InputField->SetValue("");
    InputField->Blur();
}

void ChatUi::HandleLocalMessage(const std::string& text) { Nexa::Client().Chat.SendToDefaultChannel(text, Outcome()); }

void ChatUi::OnSizeIncreaseClick() {
    float& height = Object().Get<Widget>()->size.y;
    // AvailableSizes must be in ascending order for both searches. With 100, 200 and 300, a height
    // of 200 grows to 300 here and shrinks to 100 in OnSizeDecreaseClick; 250 goes to 300 or 200.
    // At either end the height stays put.
    const auto larger = std::ranges::upper_bound(AvailableSizes, height);
    if (larger != AvailableSizes.end()) height = *larger;
}

void ChatUi::OnSizeDecreaseClick() {
    float& height = Object().Get<Widget>()->size.y;
    const auto notSmaller = std::ranges::lower_bound(AvailableSizes, height);
    if (notSmaller != AvailableSizes.begin()) height = *std::prev(notSmaller);
}

void ChatUi::OnToggleBgClick() {
    MessagesBg->color = MessagesBg->color.a < kLeastVisibleAlpha ? backgroundColor : kNoBackground;
}

void ChatUi::OnToggleChat() {
    // Messages alone stands for the state of all three parts, which SetVisible keeps in step.
    const bool visible = !Messages->ActiveSelf();
    SetVisible(visible);
    Preferences::SetInt(VisibilityPrefKey, visible ? 1 : 0);
}

void ChatUi::SetVisible(bool visible) { SetAllActive({Messages, InputRow, ChatControls}, visible); }

}  // namespace Lattice::MasterServer

/*
 * Sends what is typed to the joined lobby and lists incoming lines in a bounded set of labels.
 * Submitting the input hands its text to the JoinedLobby of the parent LobbyUi, without adding a
 * line here. Received packets and local errors both end in AddLine, which makes a label or reuses
 * the oldest.
 */
#include "frontend/online/lobby/lobby_chat_ui.h"

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "frontend/online/lobby/lobby_ui.h"

namespace Lattice::MasterServer {

void LobbyChatUi::OnWake() { InputField->submitted.Add(*this, &LobbyChatUi::OnSendClick); }

void LobbyChatUi::OnFrame() {
    // The Enter that sent a line still counts as taken, so it does not reopen the input.
    if (FocusOnEnterClick && Input::Pressed(Key::Enter) && !::InputField::KeyboardTaken()) InputField->Focus();
}

void LobbyChatUi::OnSendClick() {
    const auto text = InputField->Value();
    if (text.empty()) return;
    Object().GetInParent<LobbyUi>()->JoinedLobby->SendChatMessage(text);
    InputField->SetValue("");
    InputField->Blur();
}

void LobbyChatUi::OnMessageReceived(const LobbyChatPacket& packet) {
    AddLine(GenerateMessageText(packet), NormalColor, packet.IsError);
}

std::string LobbyChatUi::GenerateMessageText(const LobbyChatPacket& packet) const {
    if (!packet.IsError) return fmt::format("[{}]: {}", packet.Sender, packet.Message);
    // OnMessageReceived passes IsError as the markup flag, so this text is read as markup. Sender
    // and message are escaped first, or a tag in either could end or change the colour.
    return ToColoredText(fmt::format("[{}]: {}", Label::Escape(packet.Sender), Label::Escape(packet.Message)),
                         ErrorColor);
}

std::string LobbyChatUi::ToColoredText(std::string_view text, Color color) { return Label::Colored(text, color); }

void LobbyChatUi::WriteError(const std::string& error) { AddLine("[Error] " + error, kRed, false); }

void LobbyChatUi::Clear() {
    // The labels stay in the deque, hidden, and still count towards MaxMessages.
    for (const auto& line : currentMessages) line->Object().SetActive(false);
}

void LobbyChatUi::AddLine(std::string text, Color color, bool markup) {
    const bool isFull = currentMessages.size() >= MaxMessages;
    // With MaxMessages at 20, the 21st line takes the front label and moves it to the back, so the
    // deque stays ordered from oldest to newest.
    const auto line = isFull ? currentMessages.front() : MessageTemplate.Make(MessagesList).Get<Label>();
    if (isFull) currentMessages.pop_front();
    currentMessages.push_back(line);
    line->text = std::move(text);
    line->color = color;
    line->markup = markup;
    line->Object().SetSiblingIndex(MessagesList->ChildCount());
    line->Object().SetActive(true);
}

}  // namespace Lattice::MasterServer

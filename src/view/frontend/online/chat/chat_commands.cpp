// The slash commands of `ChatUi`.

#include <ranges>

#include "framework/core/nexa.h"
#include "framework/services/nexa_client.h"
#include "frontend/online/chat/chat_ui.h"

namespace Lattice::MasterServer {

// Builds the callback for a request whose only result is success or an error. With an empty
// confirmation, as in a plain Outcome(), success shows nothing and only failures are reported. The
// texts are captured by value because the callback runs after this call has returned.
SuccessCallback ChatUi::Outcome(std::string confirmation, Color color, std::string errorPrefix) {
    return WhileAlive(*this, [=, this](bool succeeded, const std::string& error) {
        if (!succeeded) return PushErrorMessage(errorPrefix + error);
        if (!confirmation.empty()) Push(confirmation, color);
    });
}

void ChatUi::HandleCommand(const std::string& text) {
    std::vector<std::string> pieces;
    // Repeated spaces give empty pieces, which lets from() rebuild a message exactly: "/w Ann a
    // b" splits into "/w", "Ann", "a", "" and "b", and from(2) gives "a  b" again.
    for (const auto piece : std::views::split(text, ' ')) pieces.emplace_back(piece.begin(), piece.end());
    // There is a first piece because OnSendClick passes on only text that starts with a slash.
    const std::string& command = pieces[0];
    const std::string name = pieces.size() > 1 ? pieces[1] : "";
    const auto from = [&](int first) { return fmt::to_string(fmt::join(pieces.begin() + first, pieces.end(), " ")); };
    // Counts the command itself as a piece, so 3 means a name and at least one word. It shows the
    // error itself, and callers only have to stop.
    const auto has = [&](std::size_t count, const char* otherwise) {
        if (pieces.size() < count) PushErrorMessage(otherwise);
        return pieces.size() >= count;
    };
    NexaChatClient& chat = Nexa::Client().Chat;

    if (command == "/w") {
        if (has(3, "Invalid whisper command. Example: /w Username message")) Whisper(name, from(2));
    } else if (command == "/c" || command == "/ch" || command == "/csay") {
        // The command alone asks for the list of joined channels instead of sending anything.
        if (pieces.size() == 1)
            return chat.GetMyChannels(WhileAlive(*this, std::bind_front(&ChatUi::HandleReceivedChannelsList, this)));
        if (!has(3, "Invalid channel message command. Example: /ch ChannelName message")) return;
        chat.SendChannelMessage(name, from(2), Outcome());
    } else if (command == "/r") {
        // Set by the last private message received, so a reply goes to whoever whispered most
        // recently, not to the last person written to.
        if (lastWhisperFrom.empty()) return PushErrorMessage("There's no one to reply to");
        if (has(2, "Can't send an empty message")) Whisper(lastWhisperFrom, from(1));
    } else if (command == "/join") {
        if (!has(2, "To join a channel, you need to provide a name: /join ChannelName")) return;
        chat.JoinChannel(name, Outcome(JoinedText(name), InfoColor));
    } else if (command == "/leave") {
        if (!has(2, "To leave a channel, you need to provide a name: /leave ChannelName")) return;
        chat.LeaveChannel(name, Outcome("Channel '" + name + "'left", InfoColor));
    } else if (command == "/setLocal") {
        if (!has(2, "To set a local channel, you need to provide a channel name: /setLocal ChannelName")) return;
        chat.SetDefaultChannel(
            name, Outcome("Local channel set to '" + name + "'", InfoColor, "Failed to set a local channel: "));
    }
}

// The "To [...]" line is the confirmation, so it appears only once the message has been accepted.
void ChatUi::Whisper(const std::string& receiver, const std::string& message) {
    Nexa::Client().Chat.SendPrivateMessage(receiver, message,
                                           Outcome(fmt::format("To [{}]: {}", receiver, message), PrivateColor));
}

void ChatUi::HandleReceivedChannelsList(const std::vector<std::string>& names, const std::string& error) {
    if (!error.empty()) return PushErrorMessage("Channels list request failed");
    if (names.empty()) return PushInfoMessage("You didn't join any channels");
    // The separator closes one quote and opens the next: "a" and "b" give 'a', 'b'.
    PushInfoMessage(fmt::format("You're in these channels: '{}'", fmt::join(names, "', '")));
}

}  // namespace Lattice::MasterServer

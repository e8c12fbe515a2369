#pragma once

#include <deque>

#include "engine/math/color.h"
#include "engine/scene/template.h"
#include "framework/lobbies/lobby_packets.h"

class InputField;
class Label;

namespace Lattice::MasterServer {

class LobbyUi;

/// The lobby window's chat. A player's line is shown as it was typed; the lobby's own error lines are coloured by
/// markup, in which whatever they quote stands as it is.
class LobbyChatUi : public Component {
public:
    void OnSendClick();
    void OnMessageReceived(const LobbyChatPacket& packet);
    void WriteError(const std::string& error);
    void Clear();

    /// "[sender]: message", for an error line wrapped in the markup of `ErrorColor`.
    std::string GenerateMessageText(const LobbyChatPacket& packet) const;
    /// "<color=#RRGGBBAA>text</color>".
    static std::string ToColoredText(std::string_view text, Color color);

    /// Makes a `Label`.
    Template MessageTemplate;
    Ref<SceneObject> MessagesList;
    Ref<::InputField> InputField;
    bool FocusOnEnterClick = true;
    /// Beyond this, the oldest line is reused.
    std::size_t MaxMessages = 20;
    Color NormalColor = kWhite;
    Color ErrorColor = kRed;

private:
    void OnWake() override;
    void OnFrame() override;
    /// A line with markup is drawn in its markup's colours, over `NormalColor`.
    void AddLine(std::string text, Color color, bool markup);

    std::deque<Ref<Label>> currentMessages;
};

}  // namespace Lattice::MasterServer

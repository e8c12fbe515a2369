#pragma once

#include <deque>

#include "engine/math/color.h"
#include "engine/scene/template.h"
#include "framework/lobbies/lobby_packets.h"

class InputField;
class Label;

namespace Lattice::MasterServer {

class LobbyUi;

/// The lobby window's chat. Its lines take their colour as a whole and never read markup.
class LobbyChatUi : public Component {
public:
    void OnSendClick();
    void OnMessageReceived(const LobbyChatPacket& packet);
    void WriteError(const std::string& error);
    void Clear();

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
    void AddLine(std::string text, Color color);

    std::deque<Ref<Label>> currentMessages;
};

}  // namespace Lattice::MasterServer

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"
#include "framework/core/nexa_base_client.h"
#include "framework/services/chat/chat_message_packet.h"

class InputField;
class Label;
class Picture;

namespace Lattice::MasterServer {

/// The master server's chat: channels, whispers and slash commands. Its object's widget is the window.
class ChatUi : public Component {
public:
    bool FocusOnEnterClick = true;
    std::size_t MaxMessages = 20;
    std::vector<std::string> AutoJoinChannels{"Global"};
    std::string ChannelJoinedMessage = "You have joined a channel '{0}'";
    std::string VisibilityPrefKey = "lx.chat.isVisible";
    /// Heights of the window, in rising order.
    std::vector<float> AvailableSizes{150, 200, 250, 300};
    /// A channel whose name contains one of these, in any case, is shown as the local one.
    std::vector<std::string> ChannelMasks{"Game-"};
    Color NormalColor = kWhite, InfoColor = kGrey, ErrorColor = kRed;
    Color ChannelColor = kGreen, LocalColor = kWhite, PrivateColor{1, 0, 1, 1};

    Ref<Picture> MessagesBg;
    /// Makes a label.
    Template MessageTemplate;
    Ref<SceneObject> Messages, MessagesList, InputRow, ChatControls;
    Ref<::InputField> InputField;

    Event<bool> OnInputFocusChange;

    void OnSendClick();
    void OnSizeIncreaseClick();
    void OnSizeDecreaseClick();
    void OnToggleBgClick();
    /// The choice is remembered across runs.
    void OnToggleChat();
    void OnMessageReceived(const ChatMessagePacket& packet);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLoggedIn();
    void OnUserJoinedChannel(const std::string& channel, const std::string& user);
    void OnUserLeftChannel(const std::string& channel, const std::string& user);
    void HandleLocalMessage(const std::string& text);
    void SetVisible(bool visible);

    /// Once there are `MaxMessages`, the oldest line is reused.
    Label& Push(std::string text, Color color);
    void PushErrorMessage(const std::string& text) { Push("[Error]: " + text, ErrorColor); }
    void PushInfoMessage(std::string text) { Push(std::move(text), InfoColor); }
    Label& PushNormalMessage(std::string text) { return Push(std::move(text), NormalColor); }
    void PushPrivateMessage(const std::string& sender, const std::string& message);
    void PushChannelMessage(const ChatMessagePacket& packet);
    std::string JoinedText(const std::string& channel) const;

    // chat_commands.cpp
    void HandleCommand(const std::string& text);
    void Whisper(const std::string& receiver, const std::string& message);
    void HandleReceivedChannelsList(const std::vector<std::string>& names, const std::string& error);
    /// Adds `confirmation`, unless it is empty, or else the error after `errorPrefix`.
    SuccessCallback Outcome(std::string confirmation = {}, Color color = {}, std::string errorPrefix = {});

    std::deque<Ref<Label>> currentMessages;
    std::string lastWhisperFrom;
    Color backgroundColor;
    bool wasFocused = false;
};

}  // namespace Lattice::MasterServer

#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

class InputField;
class Label;

/// The players' messages and the host's announcements: the last six, for fifteen seconds each.
class ChatManager : public Component {
public:
    static inline Ref<ChatManager> singleton;

    // Set by the scene
    /// Hidden except while the player types.
    Ref<InputField> chatButton;
    Ref<SceneObject> chatWindow;
    Template chatMsgItem, consoleMsgItem;

    void StartTyping();
    /// Sends what was typed.
    void OnEndEdit();
    /// Nothing while the player blocks the chat.
    void ShowMessage(const std::string& playerName, const std::string& msg);
    void ShowConsoleMessage(const std::string& msg, Color msgColor);
    void ClearAllMessage();

private:
    void OnWake() override;
    Label& AddLine(const Template& recipe, std::string text);

    /// Oldest first.
    std::vector<Ref<SceneObject>> chatMsgList;
};

/// On a line of the chat: fades it and takes it away.
class ChatMessageItem : public Component {
public:
    static constexpr Seconds kLifetime = 15s;

private:
    void OnStart() override;
};

class Picture;

/// The button that blocks the other players' messages.
class ChatBlock : public Component {
public:
    // Set by the scene
    Sprite blockOff, blockOn;
    Ref<Picture> imageComp;

    void SetChatBlock();

private:
    void OnStart() override { ShowState(); }
    void ShowState();
};

/*
 * Sends typed chat to the host and shows chat and console messages as lines in a window. Ending an
 * edit only sends the text; a line appears when `ShowMessage` or `ShowConsoleMessage` is called.
 * Both put their lines in one list, which `AddLine` keeps short. The saved `blockChat` flag stops
 * new chat lines, but not console ones.
 */
#include "player/chat_manager.h"

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/effects/words_alpha.h"
#include "match/data_base.h"
#include "match/hub/network_player_ctrl.h"

namespace {

constexpr std::size_t kMostLines = 6;

/// Also of the wide spaces that an input method types.
std::string Trimmed(std::string_view text) {
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view space : {" ", "\t", "\r", "\n", "\u00A0", "\u3000"}) {
            if (text.starts_with(space)) text.remove_prefix(space.size());
            if (text.ends_with(space)) text.remove_suffix(space.size());
        }
    }
    return std::string(text);
}

}  // namespace

void ChatManager::StartTyping() {
    chatButton->Object().SetActive(true);
    chatButton->Focus();
}

void ChatManager::OnEndEdit() {
    const std::string text = Trimmed(chatButton->Value());
    const auto& hub = NetworkPlayerCtrl::networkCtrl;
    if (hub && !text.empty()) hub->ToHost<&NetworkPlayerCtrl::CmdPlayerSendChatMessage>(DataBase::playerName, text);
    // Emptied and hidden even when nothing was sent, so text typed without a hub is lost.
    chatButton->SetValue("");
    chatButton->Object().SetActive(false);
}

void ChatManager::ShowMessage(const std::string& playerName, const std::string& msg) {
    if (!DataBase::dataBaseScript->blockChat) AddLine(chatMsgItem, playerName + ": " + msg);
}

void ChatManager::ShowConsoleMessage(const std::string& msg, Color msgColor) { AddLine(consoleMsgItem, msg).color = msgColor; }

Label& ChatManager::AddLine(const Template& recipe, std::string text) {
    // Empty references go first: they must not count as lines, nor be the front that is destroyed
    // below.
    std::erase(chatMsgList, Ref<SceneObject>());
    if (chatMsgList.size() >= kMostLines) {
        chatMsgList.front()->Destroy();
        chatMsgList.erase(chatMsgList.begin());
    }
    Label& label = *chatMsgList.emplace_back(recipe.Instantiate(chatWindow))->Get<Label>();
    label.text = std::move(text);
    return label;
}

void ChatManager::ClearAllMessage() {
    for (const auto& line : std::exchange(chatMsgList, {}))
        if (line) line->Destroy();
}

void ChatMessageItem::OnStart() {
    if (const auto wordsAlpha = Object().Get<WordsAlpha>()) wordsAlpha->Run();
    Object().Destroy(kLifetime);
}

void ChatBlock::OnStart() { imageComp->sprite = DataBase::dataBaseScript->blockChat ? blockOn : blockOff; }

void ChatBlock::SetChatBlock() {
    DataBase& store = *DataBase::dataBaseScript;
    store.blockChat = !store.blockChat;
    store.Save();
    OnStart();
    // Takes the console lines too, as they share the list.
    if (store.blockChat) ChatManager::singleton->ClearAllMessage();
}

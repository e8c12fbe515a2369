/*
 * Turns chat and console news from the hub into lines in a window, and sends what the player types
 * to the host. Typed text is not added to the window here; lines come in through the HubNews
 * events. Both kinds share one list and one limit in AddLine. Lines also destroy themselves by a
 * timer, so the list can hold empty references between calls.
 */
#include "player/chat_manager.h"

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "framework/core/text_rules.h"
#include "frontend/effects/words_alpha.h"
#include "match/data_base.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"

namespace {

constexpr std::size_t kMostLines = 6;

}  // namespace

void ChatManager::OnWake() {
    singleton = this;
    HubNews::chatLine.Add(*this, &ChatManager::ShowMessage);
    HubNews::consoleLine.Add(*this, &ChatManager::ShowConsoleMessage);
}

void ChatManager::StartTyping() {
    chatButton->Object().SetActive(true);
    chatButton->Focus();
}

void ChatManager::OnEndEdit() {
    // Text of nothing but blanks trims to empty and is not sent, yet the field is still cleared
    // and hidden.
    const std::string text = Lattice::TextRules::Trim(chatButton->Value());
    const auto& hub = NetworkPlayerCtrl::networkCtrl;
    if (hub && !text.empty()) hub->ToHost<&NetworkPlayerCtrl::CmdPlayerSendChatMessage>(DataBase::playerName, text);
    chatButton->SetValue("");
    chatButton->Object().SetActive(false);
}

void ChatManager::ShowMessage(const std::string& playerName, const std::string& msg) {
    if (!DataBase::dataBaseScript->blockChat) AddLine(chatMsgItem, playerName + ": " + msg);
}

void ChatManager::ShowConsoleMessage(const std::string& msg, Color msgColor) {
    AddLine(consoleMsgItem, msg).color = msgColor;
}

Label& ChatManager::AddLine(const Template& recipe, std::string text) {
    // Expired lines must go first: they would count towards the limit, and front() below could be
    // empty.
    std::erase(chatMsgList, Ref<SceneObject>());
    if (chatMsgList.size() >= kMostLines) {
        // With six live lines the oldest makes room, so the new one is the sixth again.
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

void ChatBlock::ShowState() { imageComp->sprite = DataBase::dataBaseScript->blockChat ? blockOn : blockOff; }

void ChatBlock::SetChatBlock() {
    DataBase& store = *DataBase::dataBaseScript;
    store.blockChat = !store.blockChat;
    store.Save();
    ShowState();
    // This removes the console lines too, as the list holds both kinds.
    if (store.blockChat) ChatManager::singleton->ClearAllMessage();
}

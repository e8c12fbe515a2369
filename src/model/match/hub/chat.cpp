#include "match/bad_words_filter.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"

using Hub = NetworkPlayerCtrl;

namespace {

/// A player may send this many lines, and then none until the pause has passed.
constexpr int kLinesInARow = 2;
constexpr auto kPause = 10s;

}  // namespace

void NetworkPlayerCtrl::CmdPlayerSendChatMessage(const std::string& /*playerName*/, const std::string& msg) {
    if (playerChatMsgAmount >= kLinesInARow) return;
    // The recorded name, not the one that the sender claims.
    ToAll<&Hub::RpcServerSyncChatMessage>(DataTemp::dataTemp->GetPlayerName(NetId()),
                                          BadWordsFilter::singleton().WordsCheck(msg));
    ++playerChatMsgAmount;
    Cancel<&Hub::ResetPlayerChatMsgAmount>();
    After<&Hub::ResetPlayerChatMsgAmount>(kPause);
}

void NetworkPlayerCtrl::RpcServerSyncChatMessage(const std::string& playerName, const std::string& msg) {
    HubNews::chatLine.Raise(playerName, msg);
}

void NetworkPlayerCtrl::RpcServerSyncConsoleMessage(const std::string& msg, Color msgColor) {
    HubNews::consoleLine.Raise(msg, msgColor);
}

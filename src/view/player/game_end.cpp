#include "player/game_end.h"

#include "engine/ui/label.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "units/player_state.h"

void GameEnd::OnStart() {
    endScript = this;
    PlayerState::localSoldierLost.Add(*this, [this] { ++deadTimes; });
    HubNews::matchEnded.Add(*this, &GameEnd::SendPlayerInfo);
    HubNews::endRows.Add(*this, &GameEnd::ShowPlayersInfo);
}

void GameEnd::SendPlayerInfo(bool isVictory) {
    if (std::exchange(isEnded, true)) return;
    DataTemp::dataTemp->hasStarted = false;
    DataTemp::dataTemp->hasEnded = true;
    DataBase& store = *DataBase::dataBaseScript;
    if (!isVictory) store.moneyTemp /= 2;
    store.Save();
    resultT->text = isVictory ? "Mission Complete" : "Mission Failed";
    expT->text = fmt::format("EXP: {}", store.moneyTemp);
    if (const auto hub = NetworkPlayerCtrl::networkCtrl) {
        hub->ToHost<&NetworkPlayerCtrl::CmdSendPlayerInfoToServer>(DataBase::Commander, DataBase::playerName, deadTimes,
                                                                   store.moneyTemp);
    }
}

void GameEnd::ShowPlayersInfo(const std::vector<std::string>& playerName, const std::vector<int>& deaths,
                              const std::vector<int>& income) const {
    if (!isEnded) return;
    std::string rows;
    for (std::size_t i = 0; i < std::min({playerName.size(), deaths.size(), income.size()}); ++i) {
        if (playerName[i].empty()) continue;
        if (!rows.empty()) rows += '\n';
        rows += playerName[i];
        if (deaths[i] > 0) rows += fmt::format("   ☠ {}", deaths[i]);
        if (income[i] > 0) rows += fmt::format("   +{}", income[i]);
    }
    playersT->text = rows;
    screen->SetActive(true);
}

// The Esc menu, the record mode that hides the whole display, and leaving the match.

#include "director/wave_manager.h"
#include "engine/ui/canvas.h"
#include "match/data_base.h"
#include "match/net_discovery.h"
#include "net/behaviour.h"
#include "net/manager.h"
#include "player/control/player_control.h"
#include "player/gun_select.h"

namespace {

constexpr int kPressesForRecordMode = 5;
constexpr Seconds kQuickPress = 0.5s;
/// Lets what was sent last go out.
constexpr Seconds kLeaveDelay = 0.1s;

}  // namespace

void PlayerControl::OnEscape() {
    if (isRecordMode) return SetRecordMode(false);
    // A phone's back key only opens the menu.
    ShowExitMenu(!IsWinOrMac() || !exit->ActiveSelf());
    if (++escClickTime >= kPressesForRecordMode) SetRecordMode(true);
    Cancel<&PlayerControl::ResetEscClickTime>();
    After<&PlayerControl::ResetEscClickTime>(kQuickPress);
}

void PlayerControl::ShowExitMenu(bool shown) {
    if (shown) exit->SetSiblingIndex(exit->Parent()->ChildCount());
    // The weapon panel lies over the menu, and goes with it.
    if (!shown && gunSelect) gunSelect->CompleteSelect();
    exit->SetActive(shown);
    CountExitMenu();
}

void PlayerControl::SetRecordMode(bool on) {
    isRecordMode = on;
    Object().Find("Canvas")->Get<Canvas>()->SetEnabled(!on);
    CountExitMenu();
}

// The menu counts as open exactly while the player can see it.
void PlayerControl::CountExitMenu() {
    const bool seen = exit->ActiveSelf() && !isRecordMode;
    if (std::exchange(exitCounted, seen) != seen) DataBase::dataBaseScript->cursorMenus += seen ? 1 : -1;
}

void PlayerControl::Exit() {
    if (std::exchange(haveExited, true)) return;
    Cancel<&PlayerControl::ReplaceAIRequest>();
    DataBase& store = *DataBase::dataBaseScript;
    store.inGame = false;
    if (!WaveManager::waveManagerScript->waveStarted && !store.allowChangeRules) store.QuitAfterFinishRound = true;
    Run<&PlayerControl::Leave>();
}

Routine PlayerControl::Leave() {
    co_await Wait(kLeaveDelay);
    if (!net::IsServer()) {
        net::Manager::singleton->StopClient();
        co_return;
    }
    if (NetDiscovery::singleton) NetDiscovery::singleton->StopDiscovery();
    co_await Wait(kLeaveDelay);
    net::Manager::singleton->StopHost();
}

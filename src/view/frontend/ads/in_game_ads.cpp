/*
 * Carries a request for a support item from its button to the host, and the answer back to the
 * buttons. `InGameAds` holds the menu and the single pending request; each button keeps its own
 * count of uses left and listens to the events of the singleton.
 */
#include "frontend/ads/in_game_ads.h"

#include "director/wave_manager.h"
#include "engine/ui/button.h"
#include "frontend/visibility.h"
#include "match/hub/hub_news.h"
#include "match/hub/network_player_ctrl.h"
#include "player/menu_panel.h"
#include "player/record_board.h"

void InGameAds::OnWake() {
    singleton = this;
    WaveManager::waveStarting.Add(*this, [this] { resetAdItems.Raise(); });
    HubNews::adItemAnswered.Add(*this, &InGameAds::ReceiveServerCallback);
}

void InGameAds::AdsMenuOnClick() { adsMenu->ActiveSelf() ? TurnOffAdsMenu() : TurnOnAdsMenu(); }

void InGameAds::TurnOnAdsMenu() {
    if (adsMenu->ActiveSelf()) return;
    ShowMenuPanel(*adsMenu, true);
    recordBoard->DisableRecordBoard();
}

void InGameAds::TurnOffAdsMenu() { ShowMenuPanel(*adsMenu, false); }

void InGameAds::SendUseAdItemRequest(Ref<InGameAdsButton> button) {
    // Without a controller nothing is sent, so the flag must stay clear: only an answer resets it,
    // and none would come.
    if (IsWaitingCallback || !NetworkPlayerCtrl::networkCtrl) return;
    IsWaitingCallback = true;
    NetworkPlayerCtrl::networkCtrl->ToHost<&NetworkPlayerCtrl::CmdUseAdItemRequest>(button->itemType);
}

void InGameAds::ReceiveServerCallback(const std::string& itemType, std::int16_t itemStateCode) {
    IsWaitingCallback = false;
    serverCallback.Raise(itemType, itemStateCode);
}

void InGameAdsButton::OnStart() {
    adButton = Object().Get<Button>();
    HideAll({Object().Find("Play")});
    ShowAll({Object().Find("Use")});
    InGameAds::singleton->serverCallback.Add(*this, &InGameAdsButton::OnServerCallback);
    // A new wave gives one use back without asking the host.
    InGameAds::singleton->resetAdItems.Add(*this, [this] { currentStateCode = 1; });
}

void InGameAdsButton::OnFrame() { adButton->interactable = currentStateCode > 0; }

void InGameAdsButton::OnServerCallback(const std::string& answeredType, std::int16_t stateCode) {
    // An answer for "all" sets the count of every listening button, while one for a single kind
    // leaves the others as they were.
    if (answeredType != itemType && answeredType != "all") return;
    currentStateCode = stateCode;
    InGameAds::singleton->TurnOffAdsMenu();
}

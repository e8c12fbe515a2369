/*
 * Leads the player from an offer through a video to the reward. `LoadAd` keeps one placement
 * requested, `ShowAd` plays it or opens the failure window, and `OnShown` hands out the result and
 * loads the next. Item trials and the experience offer share this path, and `isExpAds` tells
 * `OnShown` which windows to use. The offer is looked for only in the first moments after the
 * start.
 */
#include "frontend/ads/ads_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "frontend/ads/ads_service.h"
#include "frontend/inventory/inventory_item.h"
#include "frontend/start_menu.h"
#include "frontend/visibility.h"
#include "match/data_base.h"

namespace {

constexpr Seconds kOfferCheckPeriod = 0.1s;
constexpr int kOfferChecks = 10;
constexpr int kOfferBelowLevel = 30;
constexpr int kOfferedExp = 1000;

DataBase& Store() { return *DataBase::dataBaseScript; }

auto FailureLogger(std::string_view what) {
    return [what](const AdsService::Failure& failure) {
        Log::Warning("{}: {}, {}", what, failure.error, failure.message);
    };
}

}  // namespace

void AdsManager::OnStart() {
    // The listeners come before `StartService`, because a service may answer within the call
    // itself, as `LocalAds` does, and that answer would be lost.
    service->initialized.Add(*this, [this] {
        Log::Info("Ads Initialized");
        LoadAd();
    });
    service->initializationFailed.Add(*this, FailureLogger("Ads initialization failed"));
    service->loadFailed.Add(*this, FailureLogger("Ads failed to load"));
    // Only the placement now wanted counts. A late answer for the one requested before the sound
    // was switched does not make the video ready.
    service->loaded.Add(*this, [this](const std::string& placement) { adsReady |= placement == placementId; });
    service->shown.Add(*this, &AdsManager::OnShown);
    service->showFailed.Add(*this, [this](const AdsService::Failure&) { ShowAll({sureWin, adsFailed}); });
    Run<&AdsManager::StartService>();
    Every<&AdsManager::CheckExpOffer>(kOfferCheckPeriod, kOfferCheckPeriod);
}

Routine AdsManager::StartService() {
    co_await Wait(0s);
    const bool onIPhone = Application::CurrentPlatform() == Platform::IPhone;
    if (service->IsInitialized()) {
        LoadAd();
    } else {
        service->Initialize(Settings::Get(onIPhone ? "adverts.ios_game_id" : "adverts.game_id").Text());
    }
}

void AdsManager::OnFrame() {
    // `isMute` is the opposite of the sound setting at loading time, so the two are equal only
    // once the setting has changed.
    if (service->IsInitialized() && isMute == Store().sound) LoadAd();
}

void AdsManager::LoadAd() {
    // Cleared before the request, since `LocalAds` raises `loaded` inside `Load` and clearing it
    // afterwards would undo that.
    adsReady = false;
    isMute = !Store().sound;
    // A muted iPhone asks for "iOS_Rewarded_Mute". Off the phones the placement keeps its initial
    // name, whatever the sound.
    if (Application::IsPhone()) {
        placementId = Application::CurrentPlatform() == Platform::Android ? "Android_Rewarded" : "iOS_Rewarded";
        if (isMute) placementId += "_Mute";
    }
    service->Load(placementId);
}

void AdsManager::WatchAdsRequest(Ref<InventoryItem> item) {
    isExpAds = false;
    inventoryItem = item;
    ShowAll({sureWin, adsRemind});
}

void AdsManager::StartAds() {
    // Hiding comes first, because `ShowAd` may open the failure window, which would otherwise be
    // hidden again at once.
    DisableAdsUI();
    ShowAd();
}

void AdsManager::DisableAdsUI() { HideAll({sureWin, adsRemind, adsFinished, adsFailed}); }

void AdsManager::ShowAd() {
    if (adsReady) {
        service->Show(placementId);
    } else {
        ShowAll({sureWin, adsFailed});
    }
}

void AdsManager::OnShown(const std::string& placement, bool watched) {
    if (placement != placementId) return;
    if (!watched) {
        ShowAll({sureWin, adsFailed});
    } else if (isExpAds) {
        expAds_Remind->SetActive(false);
        expAds_Finished->SetActive(true);
    } else {
        ShowAll({sureWin, adsFinished});
        inventoryItem->AdsFinished();
    }
    // Reached after a skipped video as well as a watched one, so another can be tried.
    LoadAd();
}

void AdsManager::CheckExpOffer() {
    const bool offers =
        adsReady && !inventoryMenuOpened && Store().GetPlayerLevel() < kOfferBelowLevel && Store().QuitAfterFinishRound;
    // The count grows only when there is no offer. After ten such checks, about a second in all,
    // the search ends; a successful offer ends it at once. Level 29 still qualifies, level 30 does
    // not.
    if (offers || ++adsReadyCheckAmount >= kOfferChecks) Cancel<&AdsManager::CheckExpOffer>();
    if (!offers) return;
    isExpAds = true;
    expAds_Remind->SetActive(true);
    expAds_Finished->SetActive(false);
    StartMenu::startMenuScript->DisableMainButton();
}

void AdsManager::StartExpAds() {
    DisableExpAdsUI();
    ShowAd();
}

void AdsManager::AddExp() {
    DisableExpAdsUI();
    Store().AddPlayerExp(kOfferedExp);
    Store().Save();
}

void AdsManager::DisableExpAdsUI() {
    HideAll({expAds_Remind, expAds_Finished});
    // Undoes the `DisableMainButton` of `CheckExpOffer`, so each way out of the offer has to pass
    // through here.
    StartMenu::startMenuScript->ShowMainButton();
}

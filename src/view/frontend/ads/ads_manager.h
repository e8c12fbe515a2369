#pragma once

#include <string>

#include "engine/scene/component.h"

class AdsService;
class InventoryItem;

/// Offers rewarded videos in the title scene: for the trial of an item, and for experience after a match.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> singleton;

    Ref<AdsService> service;
    /// Dims the screen behind the three windows of a trial.
    Ref<SceneObject> sureWin;
    Ref<SceneObject> adsRemind, adsFinished, adsFailed;
    Ref<SceneObject> expAds_Remind, expAds_Finished;

    /// Whether a video is loaded.
    bool CheckReady() const { return adsReady; }
    const std::string& Placement() const { return placementId; }

    void WatchAdsRequest(Ref<InventoryItem> item);
    void StartAds();
    void DisableAdsUI();

    void StartExpAds();
    void AddExp();
    void DisableExpAdsUI();
    /// No experience is offered after that.
    void OnInventoryMenuOpened() { inventoryMenuOpened = true; }

private:
    void OnWake() override { singleton = this; }
    void OnStart() override;
    void OnFrame() override;
    Routine StartService();
    void LoadAd();
    void ShowAd();
    void OnShown(const std::string& placement, bool watched);
    void CheckExpOffer();

    std::string placementId = "Android_Rewarded";
    /// The sound setting for which the placement was loaded.
    bool isMute = false;
    bool adsReady = false;
    bool isExpAds = false;
    bool inventoryMenuOpened = false;
    int adsReadyCheckAmount = 0;
    Ref<InventoryItem> inventoryItem;
};

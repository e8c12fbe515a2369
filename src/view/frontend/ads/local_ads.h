#pragma once

#include "frontend/ads/ads_service.h"

class Picture;

/// Stands in for an advert network: a panel of our own that is shown for a few seconds and can be skipped.
class LocalAds : public AdsService {
public:
    static constexpr Seconds kLength = 5s;

    Ref<SceneObject> panel;
    Ref<Picture> progress;

    void Initialize(const std::string& gameId) override;
    bool IsInitialized() const override { return isInitialized; }
    void Load(const std::string& placement) override { loaded.Raise(placement); }
    void Show(const std::string& placement) override;
    void Skip() { Finish(false); }

private:
    void OnFrame() override;
    void Finish(bool watched);

    bool isInitialized = false;
    std::string showing;
    Seconds played{};
};

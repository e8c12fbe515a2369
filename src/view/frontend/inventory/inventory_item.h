#pragma once

#include <string>

#include "engine/math/color.h"
#include "frontend/ads/ads_cooldown.h"
#include "match/data_base.h"

class Button;
class Label;

/// One entry of the inventory: owned from a level on, and before that to be tried for an advert.
class InventoryItem : public Component {
public:
    DataBase::ItemType itemType = DataBase::ItemType::Other;
    std::uint8_t itemIndex = 0;
    int minLevel = 0;
    bool alwaysOwned = false;
    /// Empty for no cool-down between trials.
    std::string adsCooldownId;
    Hours adsCooldownTime{};

    /// The item offers a trial if this is interactable when it starts.
    Ref<Button> trialButton;
    Ref<Button> equipButton;
    Ref<Label> equipText;
    Color equipColor, equippedColor;

    /// An item on trial is equipped without being saved.
    void EquipItem();
    void WatchAdsRequest();
    /// Begins the trial and its cool-down.
    void AdsFinished();

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsAvailable() const { return hasItem || adsItem; }
    void ActiveEquipButton();
    void EquipEvent();

    bool hasItem = false;
    bool adsItem = false;
    bool allowTrial = false;
    Hours remainingCooldownTime{};
};

/// Pulses the border of its object's picture while an advert is ready.
class InventoryHighlight : public Component {
public:
    /// For good.
    void DisableHighlight();

private:
    void OnFrame() override;

    float alphaValue = 0;
    bool fadeOut = false;
    bool hasDisabled = false;
};

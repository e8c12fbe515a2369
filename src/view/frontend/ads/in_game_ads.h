#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;
class InGameAdsButton;
class RecordBoard;

/// The match's menu of support items, of which the host grants each player a few in every wave.
class InGameAds : public Component {
public:
    static inline Ref<InGameAds> singleton;

    Ref<SceneObject> adsButton, adsMenu;
    Ref<RecordBoard> recordBoard;
    /// While it is set, further requests are ignored.
    bool IsWaitingCallback = false;
    /// With the kind, or "all", and how many more uses the host allows.
    Event<const std::string&, std::int16_t> serverCallback;
    /// Raised at the start of every wave.
    Event<> resetAdItems;

    void AdsMenuOnClick();
    void TurnOnAdsMenu();
    void TurnOffAdsMenu();
    void SendUseAdItemRequest(Ref<InGameAdsButton> button);
    void ReceiveServerCallback(const std::string& itemType, std::int16_t itemStateCode);

private:
    void OnWake() override;
};

/// On the button of one support item. It hides a child "Play" and shows a child "Use", if it has them.
class InGameAdsButton : public Component {
public:
    /// "heal_all_human", "stun_zombies" or "super_resistance".
    std::string itemType;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnServerCallback(const std::string& answeredType, std::int16_t stateCode);

    Ref<Button> adButton;
    int currentStateCode = 1;
};

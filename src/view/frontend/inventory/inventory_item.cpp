/*
 * Works out whether an entry may be equipped, and keeps its buttons and text in step with that.
 * The start checks the player's level and then any trial already granted; AdsFinished grants a new
 * one. Equipping writes to the database and raises the menu's event, on which the items that have
 * started redraw themselves. The highlight at the end shares nothing with the items but the test
 * for a ready advert.
 */
#include "frontend/inventory/inventory_item.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/ads/ads_manager.h"
#include "frontend/inventory/inventory_menu.h"
#include "frontend/languages.h"
#include "frontend/line.h"

namespace {

using ItemType = DataBase::ItemType;

constexpr float kPulsePerSecond = 2;

/// Where the store keeps what is equipped of one kind.
struct Slot {
    // What is in use now, which may be an item on trial.
    std::uint8_t& live;
    // Written only for an owned item, so a trial leaves the earlier choice here.
    std::uint8_t& saved;
};

// The references lead into the database itself. A kind without a slot cannot be chosen, only
// owned.
std::optional<Slot> SlotOf(ItemType type) {
    DataBase& store = *DataBase::dataBaseScript;
    switch (type) {
        case ItemType::Character: return Slot{store.humanSkin, store.humanSkinS};
        case ItemType::Equipment: return Slot{store.equipment, store.equipmentS};
        case ItemType::Tracer: return Slot{store.roundType, store.roundTypeS};
        default: return std::nullopt;
    }
}

bool AdvertIsReady() { return AdsManager::singleton && AdsManager::singleton->CheckReady(); }

}  // namespace

void InventoryItem::OnStart() {
    const DataBase& store = *DataBase::dataBaseScript;
    // Read before the first OnFrame, which overwrites this flag on the button.
    allowTrial = trialButton->interactable;
    InventoryMenu::equipEvent.Add(*this, &InventoryItem::EquipEvent);
    Languages::singleton->OnDropDownValueChanged.Add(*this, &InventoryItem::EquipEvent);
    hasItem = alwaysOwned || store.GetPlayerLevel() >= minLevel;
    adsItem = !hasItem && store.CheckAdsItem(itemType, itemIndex);
    // Both ways end in EquipEvent, so the text is right from the start.
    IsAvailable() ? ActiveEquipButton() : EquipEvent();
    if (adsCooldownId.empty()) return;
    AdsCooldown::Singleton->AddItemData(adsCooldownId);
    remainingCooldownTime = AdsCooldown::Singleton->GetItemData(adsCooldownId)->remainingHours;
}

void InventoryItem::OnFrame() {
    trialButton->interactable = allowTrial && !IsAvailable() && remainingCooldownTime <= 0h && AdvertIsReady();
}

void InventoryItem::ActiveEquipButton() {
    equipButton->interactable = true;
    // These lists are what the selectors in a match cycle through, so an item enters them as soon
    // as it is owned or on trial.
    if (itemType == ItemType::Character) DataBase::dataBaseScript->AddAvailableSkin(itemIndex);
    if (itemType == ItemType::Equipment) DataBase::dataBaseScript->AddAvailableItem(itemIndex);
    trialButton->Object().SetActive(false);
    EquipEvent();
}

void InventoryItem::EquipEvent() {
    equipText->text = TextOf(Line::Locked);
    if (!IsAvailable()) return;
    const auto slot = SlotOf(itemType);
    // A kind without a slot counts as in use, which gives it the equipped colour and the text for
    // owned items.
    const bool inUse = !slot || slot->live == itemIndex;
    equipButton->SetColor(inUse ? equippedColor : equipColor);
    equipText->text = TextOf(!slot ? Line::Owned : inUse ? Line::Equipped : Line::Equip);
}

void InventoryItem::EquipItem() {
    if (!IsAvailable()) return;
    if (const auto slot = SlotOf(itemType)) {
        slot->live = itemIndex;
        if (hasItem) slot->saved = itemIndex;
    }
    DataBase::dataBaseScript->Save();
    // Raised after the slot is written, because the listeners compare their index with it.
    InventoryMenu::singleton->EquipItem();
}

void InventoryItem::WatchAdsRequest() { AdsManager::singleton->WatchAdsRequest(this); }

void InventoryItem::AdsFinished() {
    DataBase::dataBaseScript->AddAdsItem(itemType, itemIndex);
    // Must precede ActiveEquipButton, whose EquipEvent would still show the item as locked.
    adsItem = true;
    ActiveEquipButton();
    if (adsCooldownId.empty()) return;
    AdsCooldown& cooldowns = *AdsCooldown::Singleton;
    cooldowns.Refresh();
    // Sets the local copy as well, since OnFrame tests that one and not the stored record.
    cooldowns.GetItemData(adsCooldownId)->remainingHours = remainingCooldownTime = adsCooldownTime;
    cooldowns.Save();
}

void InventoryHighlight::OnFrame() {
    if (hasDisabled || !AdvertIsReady()) {
        alphaValue = 0;
    } else {
        alphaValue = MoveTowards(alphaValue, fadeOut ? 0 : 1, kPulsePerSecond * Clock::Delta());
        // MoveTowards stops on its target, so these exact comparisons hold; at 2 a second each way
        // takes half a second.
        if (alphaValue == 0 || alphaValue == 1) fadeOut = alphaValue == 1;
    }
    Object().Get<Picture>()->borderColor.a = alphaValue;
}

void InventoryHighlight::DisableHighlight() { hasDisabled = true; }

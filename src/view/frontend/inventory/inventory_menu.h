/*
 * Shows one page at a time and passes on the news of a changed choice. The event is static and
 * items subscribe to it themselves, so the menu keeps no list of them.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The four pages of the inventory.
class InventoryMenu : public Component {
public:
    static inline Ref<InventoryMenu> singleton;
    /// Something was equipped.
    static inline Event<> equipEvent;

    Ref<SceneObject> characterPanel, equipmentPanel, tracerPanel, otherPanel;

    void EquipItem() { equipEvent.Raise(); }
    void ShowCharacterPanel() { ShowOnly(characterPanel); }
    void ShowEquipmentPanel() { ShowOnly(equipmentPanel); }
    void ShowTracerPanel() { ShowOnly(tracerPanel); }
    void ShowOtherPanel() { ShowOnly(otherPanel); }

private:
    void OnWake() override { singleton = this; }
    // All four panels must be assigned, since each is dereferenced whichever one is shown.
    void ShowOnly(Ref<SceneObject> shown) {
        for (const auto& panel : {characterPanel, equipmentPanel, tracerPanel, otherPanel})
            panel->SetActive(panel == shown);
    }
};

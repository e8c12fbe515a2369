#pragma once

#include "engine/scene/component.h"

/// In a match: cycles through the grenade kinds that the player has. It deactivates itself when none is equipped.
class ChangeItem : public Component {
public:
    Ref<SceneObject> fragIcon, incendiaryIcon, molotovIcon;

    void OnChangeItem();

private:
    void OnStart() override { RefreshItemIcon(); }
    void RefreshItemIcon();
};

/// In a match: cycles through the characters that the player has.
class ChangePerk : public Component {
public:
    Ref<SceneObject> rangerIcon, swatIcon, mercenaryIcon, northIcon, deltaIcon, eliteIcon;

    void OnChangePerk();
    /// Also refreshes the perk texts of the loadout menu.
    void RefreshPerkIcon();

private:
    void OnStart() override { RefreshPerkIcon(); }
};

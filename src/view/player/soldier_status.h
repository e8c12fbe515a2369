#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Label;
class Picture;

/// Shows the controlled soldier's health as a bar and the weapon in its hand, and names the weapon that lies in reach.
class SoldierStatus : public Component {
public:
    // Set by the scene
    Ref<Picture> healthBar, weaponIcon;
    Ref<Label> weaponName;
    /// Optional.
    Ref<Label> offeredWeapon;
    std::function<Sprite(const std::string& key)> iconOf;

private:
    void OnFrame() override;
};

#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

struct HeroItem;

/// Offers a hero the round's special loadouts.
class HeroMenu : public Component {
public:
    static inline Ref<HeroMenu> singleton;

    // Set by the scene
    Ref<SceneObject> menu;
    /// Each has the picture "Icon" and the labels "Content/Weapons" and "Content/Text".
    std::vector<Ref<SceneObject>> menuItems;
    /// Of the classes 1 (Ranger) to 6 (Elite).
    std::array<Sprite, 6> portraits;

    /// Not for a host that places units freely.
    void TurnOnMenu();
    void RefreshCharacterIcon();
    void Apply(int index);
    /// Opens the ordinary loadout menu instead.
    void GiveUp();

    /// "Error" for a hero whose description the language lacks.
    static std::string Describe(const HeroItem& hero);

private:
    void OnWake() override;
};

#pragma once

#include <string>

#include "engine/scene/component.h"

/// The panel of weapon buttons, and the keeper of the grenade buttons. Any of its references may be empty.
class GunSelect : public Component {
public:
    // Set by the scene
    Ref<SceneObject> uiDisplay, item01, item02;
    /// The highlighted button, whose object is named by its weapon's key.
    Ref<SceneObject> lastGun;

    std::string selectedGun = "UMP45";

    void SelectGun(Ref<SceneObject> gun);
    /// Back to the choice at the start.
    void GunSelectRefresh();
    void ShowGunSelect();
    void CompleteSelect();
    /// Hides the grenade buttons unless there is a soldier with a grenade.
    void ItemRefresh();

    /// Whether a grenade is equipped and one is left.
    static bool HasGrenade();

private:
    void OnStart() override;
    void Highlight(Ref<SceneObject> gun);
    void HideItems();

    Ref<SceneObject> lastGunTemp;
};

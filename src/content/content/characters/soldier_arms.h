#pragma once

#include <vector>

#include "content/characters/skeleton.h"
#include "engine/scene/component.h"

namespace art {

class WeaponGrip;

/// After the animator has posed a soldier, carries the drawn weapon in the way that suits it and puts the hands on it.
/// It is for the eye alone, and rests without a window.
class SoldierArms : public Component {
public:
    SoldierArms(const SoldierModel& model, std::vector<Ref<SceneObject>> bones);

private:
    void OnLateFrame() override;

    Ref<WeaponGrip> DrawnWeapon() const;
    void Grasp(const Side& side, Vector3 point, float firmness);

    Ref<Animator> animator;
    Ref<SceneObject> hand;
    Ref<SceneObject> shield;
    std::vector<Ref<SceneObject>> bones;
};

}  // namespace art

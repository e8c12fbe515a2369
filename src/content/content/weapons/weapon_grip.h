#pragma once

#include "engine/render/mesh_renderer.h"

namespace art {

/// How a weapon is carried.
enum class Carry { Shouldered, Pistol, Hip, Shield };

/// Tells a soldier's arms how to hold the weapon that it is on.
class WeaponGrip : public Component {
public:
    /// A holstered weapon stays in the hand, with its renderer off.
    bool IsDrawn() const { return renderer && renderer->IsLive(); }

    Carry carry = Carry::Shouldered;
    /// Where the left hand goes, in the weapon's space.
    Vector3 supportHand;
    Ref<MeshRenderer> renderer;
};

}  // namespace art

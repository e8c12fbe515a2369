/*
 * Fits a soldier's arms to the drawn weapon once the animator has set the pose. Each late frame
 * looks up that weapon, reads the shares that the movements leave on kGripBone, shifts the hand
 * mount to suit the weapon's carry, and then bends both arms toward points on the weapon. Without
 * a window, a live animator or a drawn weapon the animated pose stays as it is.
 */
#include "content/characters/soldier_arms.h"

#include "content/characters/moves.h"
#include "content/weapons/weapon_grip.h"
#include "engine/animation/animator.h"
#include "engine/platform/application.h"

namespace art {

namespace {

/// From where a rifle's grip would be.
Vector3 CarryOffset(Carry carry) {
    switch (carry) {
        case Carry::Pistol: return {0.04f, 0.11f, 0.14f};
        case Carry::Hip: return {0.08f, -0.36f, -0.16f};
        default: return kZero;
    }
}

}  // namespace

SoldierArms::SoldierArms(const SoldierModel& model, std::vector<Ref<SceneObject>> bones)
    : animator(model.animator), hand(model.hand), shield(model.shield), bones(std::move(bones)) {}

Ref<WeaponGrip> SoldierArms::DrawnWeapon() const {
    // The hand mount is searched before the shield mount, and the first active child whose grip is
    // drawn wins.
    for (const SceneObject* mount : {hand.Get(), shield.Get()}) {
        for (int i = 0; i < mount->ChildCount(); ++i) {
            if (!mount->Child(i).IsActive()) continue;
            const auto grip = mount->Child(i).Get<WeaponGrip>();
            if (grip && grip->IsDrawn()) return grip;
        }
    }
    return {};
}

void SoldierArms::OnLateFrame() {
    if (!Application::hasWindow || !animator->IsLive()) return;
    const Ref<WeaponGrip> weapon = DrawnWeapon();
    if (!weapon) return;

    // Not a place but three shares: x and y say how firmly the left and right hand hold, z how far
    // the carry offset applies.
    const Vector3 control = bones[kGripBone]->LocalPosition();
    // A weapon fired from the hip is too heavy to be lifted for any pose.
    const float share = weapon->carry == Carry::Hip ? Lerp(0.5f, 1, control.z) : control.z;
    // Comes before Grasp, which reads the weapon's place in the world after this shift. At z = 0 a
    // hip weapon still hangs 0.18 low, half of 0.36.
    hand->SetLocalPosition(CarryOffset(weapon->carry) * share);

    const Vector3 spread = weapon->carry == Carry::Shield ? kUp * 0.045f : kZero;
    Grasp(kLeftSide, weapon->Object().PointToWorld(weapon->supportHand + spread), control.x);
    Grasp(kRightSide, weapon->Object().PointToWorld(-spread), control.y);
}

void SoldierArms::Grasp(const Side& side, Vector3 point, float firmness) {
    SceneObject& arm = *bones[side.arm];
    SceneObject& forearm = *bones[side.forearm];
    // The arm is solved in the chest's space with the shoulder as origin.
    const Vector3 goal = bones[kChest]->PointToLocal(point) - arm.LocalPosition();
    const LimbPose solved = SolveLimb(Physique{}.Arm(), goal, GunElbow(side));
    arm.SetLocalRotation(Lerp(arm.LocalRotation(), solved.upper, firmness));
    // The forearm turns relative to the arm, so the upper rotation is taken out of the lower one.
    // A firmness of 0 keeps the animated arm.
    forearm.SetLocalRotation(Lerp(forearm.LocalRotation(), Inverse(solved.upper) * solved.lower, firmness));
}

}  // namespace art

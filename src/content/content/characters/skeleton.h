#pragma once

#include <memory>

#include "content/characters/characters.h"
#include "engine/animation/animation_graph.h"
#include "engine/animation/limb_solver.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace art {

/// Every body has these bones, parents first.
enum BoneId {
    kHips,
    kChest,
    kHead,
    kJaw,
    kLeftThigh,
    kLeftShin,
    kLeftFoot,
    kRightThigh,
    kRightShin,
    kRightFoot,
    kLeftArm,
    kLeftForearm,
    kLeftHand,
    kRightArm,
    kRightForearm,
    kRightHand,
    kBodyBoneCount,
    // Only soldiers have the rest.
    kWeaponBone = kBodyBoneCount,
    kShieldBone,
    /// Its position is no place, but how firmly the weapon is held by the left hand (x) and by the right (y), and how
    /// much the weapon's own way of being carried counts (z). As a bone, it blends with the poses.
    kGripBone,
    kSoldierBoneCount,
};

/// The limbs of one side of a body.
struct Side {
    /// The sign of x on that side.
    float sign;
    BoneId thigh, shin, foot, arm, forearm, hand;
};
constexpr Side kLeftSide{-1, kLeftThigh, kLeftShin, kLeftFoot, kLeftArm, kLeftForearm, kLeftHand};
constexpr Side kRightSide{1, kRightThigh, kRightShin, kRightFoot, kRightArm, kRightForearm, kRightHand};
constexpr Side kSides[] = {kLeftSide, kRightSide};

/// The proportions of a body. Models and poses are authored for a height of 2 m and multiplied by `scale`.
struct Physique {
    static constexpr float kAnkleHeight = 0.11f;
    static constexpr float kKneeHeight = 0.56f;
    static constexpr float kThighHeight = 1.02f;
    static constexpr float kThighOffset = 0.115f;
    static constexpr float kHipsHeight = 1.06f;
    static constexpr float kWaistHeight = 1.2f;
    static constexpr float kShoulderHeight = 1.59f;
    static constexpr float kNeckHeight = 1.69f;
    /// From the wrist to the middle of the palm.
    static constexpr float kPalm = 0.06f;

    float scale = 1;
    /// How far each shoulder is from the middle.
    float shoulder = 0.27f;
    float upperArm = 0.32f;
    float forearm = 0.29f;
    /// Widens the hit boxes of the trunk.
    float girth = 1;

    float ElbowHeight() const { return kShoulderHeight - upperArm; }
    float WristHeight() const { return ElbowHeight() - forearm; }
    /// To the middle of the palm.
    Limb Arm() const { return {upperArm, forearm + kPalm, false}; }
    static Limb Leg() { return {kThighHeight - kKneeHeight, kKneeHeight - kAnkleHeight, true}; }
};

/// -1 for the hips.
int ParentOf(int bone);
/// Upright with hanging limbs, before scaling.
SkeletonPose RestPose(const Physique& physique, int boneCount);

/// What all bodies of one look share.
struct Figure {
    Physique physique;
    MeshPtr mesh;
    MeshPtr distantMesh;
    MaterialPtr material;
    std::shared_ptr<const AnimationGraph> graph;
};

/// The outfits of one look. The common looks have several, so that a crowd is no row of twins.
struct Wardrobe {
    std::vector<Figure> outfits;
    std::size_t handedOut = 0;

    const Figure& Next() { return outfits[handedOut++ % outfits.size()]; }
};

/// Gives `body` the figure's bones, skin and animator, notes them in `model`, and returns the bones.
std::vector<Ref<SceneObject>> Embody(SceneObject& body, const Figure& figure, CharacterModel& model);

/// The head and shoulders of a figure at rest.
TexturePtr Portrait(const Figure& figure);

}  // namespace art

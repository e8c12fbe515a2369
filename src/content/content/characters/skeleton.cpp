/*
 * Holds the bone hierarchy and turns a Figure into live bones, a skin, an animator and hit boxes
 * under a scene object. RestPose supplies local positions derived from the body's proportions.
 * Embody creates the bones in BoneId order, and everything after that finds them by this index.
 * Segments then pairs the bones with capsules scaled to the body, while Portrait photographs the
 * figure without a scene object.
 */
#include "content/characters/skeleton.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace art {

namespace {

struct BoneRow {
    const char* name;
    int parent;
};

// Rows are indexed by BoneId, so both must keep the same order. A parent must come before its
// children, since Embody looks it up among the bones already made.
constexpr BoneRow kBones[kSoldierBoneCount] = {
    {"Hips", -1},
    {"Chest", kHips},
    {"Head", kChest},
    {"Jaw", kHead},
    {"LeftThigh", kHips},
    {"LeftShin", kLeftThigh},
    {"LeftFoot", kLeftShin},
    {"RightThigh", kHips},
    {"RightShin", kRightThigh},
    {"RightFoot", kRightShin},
    {"LeftArm", kChest},
    {"LeftForearm", kLeftArm},
    {"LeftHand", kLeftForearm},
    {"RightArm", kChest},
    {"RightForearm", kRightArm},
    {"RightHand", kRightForearm},
    {"WeaponCarry", kChest},
    {"ShieldCarry", kChest},
    {"GripControl", kHips},
};

/// A capsule from `top` to `bottom` above its bone, and its joint.
struct SegmentRow {
    BoneId bone;
    // Lengths are unscaled, measured along the bone's Y axis from its origin; a negative value
    // lies below the joint.
    float top, bottom, radius, mass;
    Vector3 lowestTurn, highestTurn;
};

// Parents come before their children here too, with the hips first. Feet, hands and jaw get no row
// of their own.
std::vector<SegmentRow> SegmentRows(const Physique& physique) {
    const float girth = physique.girth;
    std::vector<SegmentRow> rows{
        {kHips, 0.24f, -0.22f, 0.21f * girth, 6, {}, {}},
        {kChest, 0.5f, -0.04f, 0.25f * girth, 6, {-30, -35, -25}, {55, 35, 25}},
        {kHead, 0.34f, -0.01f, 0.17f, 2.2f, {-45, -55, -35}, {45, 55, 35}},
    };
    const Limb leg = Physique::Leg();
    for (const Side& side : kSides) {
        // Turns inward and outward limits into a range about Z, mirrored for the left: 15 inward
        // and 50 outward become -15 to 50 on the right and -50 to 15 on the left.
        const auto roll = [&](float inward, float outward) {
            return side.sign > 0 ? Vector2{-inward, outward} : Vector2{-outward, inward};
        };
        const Vector2 hip = roll(15, 50);
        const Vector2 shoulder = roll(20, 80);
        rows.push_back({side.thigh, 0, -leg.upperLength, 0.125f, 3, {-100, -25, hip.x}, {35, 25, hip.y}});
        // Runs from the knee down to the ground, a full 0.56, and so covers the foot as well.
        rows.push_back({side.shin, 0.03f, -Physique::kKneeHeight, 0.1f, 2.4f, {0, 0, 0}, {125, 0, 0}});
        rows.push_back({side.arm, 0.06f, -physique.upperArm, 0.095f, 2, {-150, -50, shoulder.x}, {55, 50, shoulder.y}});
        // Goes 0.13 past the wrist to take in the hand.
        rows.push_back({side.forearm, 0.02f, -physique.forearm - 0.13f, 0.085f, 1.8f, {-135, 0, 0}, {0, 0, 0}});
    }
    return rows;
}

std::vector<BodySegment> Segments(const Physique& physique, const std::vector<Ref<SceneObject>>& bones) {
    const std::vector<SegmentRow> rows = SegmentRows(physique);
    std::vector<BodySegment> segments;
    for (const SegmentRow& row : rows) {
        // Translates a parent bone into an index among the rows. The hips' parent, -1, matches no
        // row, so they keep -1.
        const auto parent = std::ranges::find(rows, ParentOf(row.bone), &SegmentRow::bone);
        segments.push_back({.bone = bones[row.bone],
                            .parent = parent == rows.end() ? -1 : static_cast<int>(parent - rows.begin()),
                            .center = kUp * ((row.top + row.bottom) / 2 * physique.scale),
                            .radius = row.radius * physique.scale,
                            .height = std::max(row.top - row.bottom, 2 * row.radius) * physique.scale,
                            .mass = row.mass,
                            .isHead = row.bone == kHead,
                            .lowestTurn = row.lowestTurn,
                            .highestTurn = row.highestTurn});
    }
    return segments;
}

}  // namespace

int ParentOf(int bone) { return kBones[bone].parent; }

SkeletonPose RestPose(const Physique& physique, int boneCount) {
    SkeletonPose pose(boneCount);
    pose[kHips].position.y = Physique::kHipsHeight;
    pose[kChest].position.y = Physique::kWaistHeight - Physique::kHipsHeight;
    pose[kHead].position.y = Physique::kNeckHeight - Physique::kWaistHeight;
    pose[kJaw].position = {0, 0.09f, 0};
    for (const Side& side : kSides) {
        pose[side.thigh].position = {side.sign * Physique::kThighOffset, Physique::kThighHeight - Physique::kHipsHeight,
                                     0};
        pose[side.shin].position.y = -Physique::Leg().upperLength;
        pose[side.foot].position.y = -Physique::Leg().lowerLength;
        pose[side.arm].position = {side.sign * physique.shoulder, Physique::kShoulderHeight - Physique::kWaistHeight,
                                   0};
        pose[side.forearm].position.y = -physique.upperArm;
        pose[side.hand].position.y = -physique.forearm;
    }
    return pose;
}

std::vector<Ref<SceneObject>> Embody(SceneObject& body, const Figure& figure, CharacterModel& model) {
    constexpr float kHeight = 2;
    constexpr float kRadius = 0.4f;
    // The graph's rest pose decides how many bones are made, and it must hold at least the
    // kBodyBoneCount that the skin binds.
    const SkeletonPose& rest = figure.graph->restPose;
    std::vector<Ref<SceneObject>> bones;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        SceneObject& parent = kBones[i].parent < 0 ? body : *bones[kBones[i].parent];
        bones.emplace_back(parent.AddChild(kBones[i].name, rest[i].position));
    }

    auto& skin = body.AddChild("Skin").Add<SkinnedMeshRenderer>(figure.mesh, figure.material);
    skin.distantMesh = figure.distantMesh;
    skin.contactShadow *= figure.physique.scale;
    // The skin follows only the bones that all bodies have; the animator below gets the whole
    // list.
    skin.Bind({bones.begin(), bones.begin() + kBodyBoneCount});

    // One sequence shared by all bodies, so that those with the same clips need not move in step.
    static RandomSource phases(1);
    model.animator = body.Add<Animator>(figure.graph, bones);
    model.animator->stagger = phases.Value();
    model.segments = Segments(figure.physique, bones);
    model.height = kHeight * figure.physique.scale;
    model.radius = kRadius * figure.physique.scale;
    return bones;
}

TexturePtr Portrait(const Figure& figure) {
    return Texture::Make(
        [figure] {
            const float scale = figure.physique.scale;
            // Frames the body from a little below the shoulders, which are at 1.59, to just above
            // the 2 m top, and grows with the scale.
            const Bounds bust{Vector3{-0.3f, 1.42f, -0.15f} * scale, Vector3{0.3f, 2.1f, 0.15f} * scale};
            return Renderer::Current()->Photograph(figure.mesh, figure.material,
                                                   {.yaw = 200, .pitch = 4, .margin = 0, .focus = bust});
        },
        {.repeat = false});
}

}  // namespace art

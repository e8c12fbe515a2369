#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace {

/// A skinned mesh smaller on screen than this is drawn with its distant mesh.
constexpr float kDistantSize = 0.085f;
/// A body whose bones come this near the eye would fill the picture, so only its shadow is drawn, unless it fades.
constexpr float kInTheLens = 0.55f;
/// Poses reach farther than the modelled one.
constexpr float kPoseAllowance = 1.15f;
/// And they may take the body that far from its object: a lunge, a fall.
constexpr float kDueAllowance = 1.5f;

const Material* OrPlain(const MaterialPtr& material) { return material ? material.get() : Material::Plain().get(); }

void AddContactShadow(DrawList& list, Vector3 feet, float radius) {
    constexpr float kLift = 0.035f;
    constexpr Color kShade{0, 0, 0, 0.5f};
    // Before every other sprite, whatever its distance.
    list.BeginSprites({.texture = &DrawList::SoftSpot(), .distance = std::numeric_limits<float>::max()});
    list.AddSprite(feet + kUp * kLift, kRight * radius * 1.4f, kForward * radius * 1.4f, kShade);
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), material(std::move(material)) {}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh || mesh->LocalBounds().Empty()) return {Position(), Position()};
    return mesh->LocalBounds().Transformed(Object().Matrix());
}

bool MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return false;
    const Material* look = OrPlain(material);
    if (isStatic && !list.forStudio && !look->decal && (look->blend == Blend::Opaque || look->blend == Blend::Cutout)) {
        list.AddStatic(*this);
        return true;
    }
    const Bounds& bounds = mesh->LocalBounds();
    if (bounds.Empty()) return false;
    const Matrix4 matrix = Object().Matrix();
    return list.Add({.mesh = &mesh,
                     .material = look,
                     .matrix = matrix,
                     .tint = tint,
                     .center = matrix * Vector4(bounds.Center(), 1),
                     .radius = Length(bounds.Size() * Object().Scale()) / 2,
                     .castsShadow = castShadows,
                     .nearFade = nearFade});
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

void SkinnedMeshRenderer::Bind(std::vector<Ref<SceneObject>> skeleton) {
    if (skeleton.size() > kMaxBones) throw std::length_error("A skinned mesh has too many bones");
    bones = std::move(skeleton);
    bindPoses.clear();
    for (const auto& bone : bones) bindPoses.push_back(glm::inverse(bone->Matrix()) * Object().Matrix());
}

bool SkinnedMeshRenderer::Submit(DrawList& list) {
    const std::size_t count = std::min({bones.size(), bindPoses.size(), kMaxBones});
    if (!mesh || count == 0 || mesh->LocalBounds().Empty()) return false;

    const float radius = Length(mesh->LocalBounds().Size() * Object().Scale()) / 2 * kPoseAllowance;
    // A pose that is put off holds its bones about the object: posing them only to find them out of view would waste
    // the pose.
    if (bones.front() && bones.front()->PoseIsDue() &&
        !list.Needs(Object().PointToWorld(mesh->LocalBounds().Center()), radius * kDueAllowance)) {
        return false;
    }

    // By the bones, because a ragdoll leaves its object behind.
    Bounds skeleton;
    for (const auto& bone : bones)
        if (bone) skeleton.Add(bone->Position());
    const Vector3 center = skeleton.Center();
    if (skeleton.Empty() || !list.Needs(center, radius)) return false;

    const std::size_t firstBone = list.bones.size();
    for (std::size_t i = 0; i < count; ++i)
        list.bones.emplace_back(bones[i] ? bones[i]->Matrix() * bindPoses[i] : Object().Matrix());
    const bool distant = distantMesh && !list.forStudio &&
                         list.view.ApparentSize(radius, Distance(center, list.view.eye)) < kDistantSize;
    const bool inView = list.Add(
        {.mesh = distant ? &distantMesh : &mesh,
         .material = OrPlain(material),
         .tint = tint,
         .center = center,
         .radius = radius,
         .castsShadow = castShadows,
         .onlyShadow = nearFade <= 0 && skeleton.DistanceTo(list.view.eye) < kInTheLens && list.view.perspective,
         .nearFade = nearFade,
         .firstBone = firstBone,
         .boneCount = count});

    const Vector3 feet{center.x, Position().y, center.z};
    if (inView && castShadows && contactShadow > 0 && Distance(feet, Position()) < radius)
        AddContactShadow(list, feet, contactShadow);
    return inView;
}

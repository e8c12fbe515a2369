/*
 * Cuts the level's meshes down to what lies inside a decal's unit cube and builds a new mesh from
 * the pieces. BuildDecal picks the objects whose bounds touch the cube, brings their triangles
 * into the decal's own space and hands them to Wrap, which clips each one and appends it to one
 * shared MeshData. The candidates come from MeshTemp::meshArray, so a MeshTemp has to be enabled
 * and its FindMeshRenderer called before a decal can find anything.
 */
#include "combat/mesh_decals.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace {

using Polygon = std::vector<Vector3>;
constexpr float kHalfSide = 0.5f;
/// Surfaces that lie edge-on to the decal would only smear it.
constexpr float kLeastFacing = 0.01f;

template <class T>
void SwitchAll(const SceneObject& root, bool on) {
    for (const auto& component : root.GetAllInChildren<T>()) component->SetEnabled(on);
}

/// What of the polygon lies inside the unit cube's face with that outward normal.
Polygon Clipped(const Polygon& polygon, Vector3 outward) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = Dot(from, outward) - kHalfSide, toBeyond = Dot(to, outward) - kHalfSide;
        if (fromBeyond <= 0) kept.push_back(from);
        // The edge crosses the face, so the crossing point is added. With from at 0.3 and to at
        // 0.7 along outward, the distances are -0.2 and 0.2, and the Lerp stops halfway, at 0.5. A
        // corner exactly on the face makes the product 0 and is not added twice.
        if (fromBeyond * toBeyond < 0) kept.push_back(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

void Wrap(const MeshDecal& decal, Polygon polygon, MeshData& wrapped) {
    const Vector3 normal = Normalized(Cross(polygon[1] - polygon[0], polygon[2] - polygon[0]));
    if (normal.z < kLeastFacing) return;
    for (const Vector3& axis : {kRight, kUp, kForward}) polygon = Clipped(Clipped(polygon, axis), -axis);

    const auto first = static_cast<std::uint32_t>(wrapped.vertices.size());
    for (const Vector3& corner : polygon) {
        wrapped.vertices.push_back({.position = corner + normal * decal.pushDistance / decal.Object().Scale(),
                                    .normal = normal,
                                    .uv = decal.sprite.min + (Vector2(corner) + kHalfSide) * decal.sprite.Size()});
    }
    // A fan around the first corner: five corners give 0-1-2, 0-2-3 and 0-3-4. When clipping
    // leaves fewer than three, no triangle is added.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        wrapped.indices.insert(wrapped.indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace

void MeshTemp::FindMeshRenderer() { meshArray = Object().GetAllInChildren<MeshRenderer>(); }
void MeshTemp::SetAllColliderFalse() { SwitchAll<Collider>(Object(), false); }
void MeshTemp::SetAllMeshRendererFalse() { SwitchAll<MeshRenderer>(Object(), false); }

void MeshTemp::ResetAll() {
    SwitchAll<Collider>(Object(), true);
    SwitchAll<MeshRenderer>(Object(), true);
}

std::vector<Ref<SceneObject>> DecalInGame::GetAffectedObjects(const Bounds& bounds, LayerMask layers) {
    std::vector<Ref<SceneObject>> found;
    for (const auto& renderer : MeshTemp::meshTemp->meshArray) {
        SceneObject& object = renderer->Object();
        // Objects that carry a decal are left out, so one decal is never wrapped over another.
        if (!renderer->mesh || !IsLayerContains(layers, object.Layer()) || object.Get<MeshDecal>()) continue;
        if (renderer->WorldBounds().Intersects(bounds)) found.push_back(object);
    }
    return found;
}

void DecalInGame::BuildDecal(MeshDecal& decal) {
    SceneObject& object = decal.Object();
    MeshRenderer& renderer = object.Get<MeshRenderer>() ? *object.Get<MeshRenderer>() : object.Add<MeshRenderer>();
    renderer.material = decal.material;
    renderer.mesh = nullptr;
    if (!decal.material || decal.sprite.Empty()) return;

    // The world box around a turned cube is larger than the cube, so this only narrows the choice;
    // the exact cut is made in Wrap.
    const Bounds box = Bounds::Around(kZero, Vector3(kHalfSide)).Transformed(object.Matrix());
    affectedObjects = GetAffectedObjects(box, decal.affectedLayers);
    MeshData wrapped;
    for (const auto& surface : affectedObjects) {
        const MeshData& mesh = surface->Get<MeshRenderer>()->mesh->Data();
        const auto corner = [&](std::size_t index) {
            return object.PointToLocal(surface->PointToWorld(mesh.vertices[mesh.indices[index]].position));
        };
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            Wrap(decal, {corner(i), corner(i + 1), corner(i + 2)}, wrapped);
    }
    renderer.mesh = Mesh::FromData(std::move(wrapped));
}

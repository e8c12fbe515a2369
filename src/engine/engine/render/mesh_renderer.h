#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// Draws a mesh at its object's transform.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = {});

    MeshPtr mesh;
    MaterialPtr material;
    /// Multiplies the material's colour for this object alone. It costs no extra draw call.
    Color tint{1, 1, 1, 1};
    bool castShadows = true;
    /// Part of the level. Opaque and cut-out static meshes are merged into a few large batches
    /// whatever their materials, and shape the baked sun shadows, sky light and lamp light. Adding,
    /// removing or switching one bakes all that again, which takes a moment; moving one does nothing.
    bool isStatic = false;
    /// For a static mesh of many small things: the radius by which they are left out at a distance. 0 for its own.
    float detailRadius = 0;

    /// The box around the mesh in world space. Builds the mesh.
    Bounds WorldBounds() const;

    bool Submit(DrawList& list) override;
};

/// Draws a mesh whose vertices follow bones, which are ordinary scene objects.
class SkinnedMeshRenderer : public Drawable {
public:
    static constexpr std::size_t kMaxBones = 64;

    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(MeshPtr mesh, MaterialPtr material = {});

    /// Takes the bones as they stand now for the pose in which the mesh was modelled, in the space
    /// of this component's object.
    void Bind(std::vector<Ref<SceneObject>> skeleton);

    MeshPtr mesh;
    /// A simpler mesh on the same bones for when it is small on screen. Optional.
    MeshPtr distantMesh;
    MaterialPtr material;
    Color tint{1, 1, 1, 1};
    bool castShadows = true;
    /// Radius of the soft dark spot on the ground at the object's height; 0 for none.
    float contactShadow = 0.55f;

    std::vector<Ref<SceneObject>> bones;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Matrix4> bindPoses;

    bool Submit(DrawList& list) override;
};

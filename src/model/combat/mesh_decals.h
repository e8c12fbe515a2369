#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class MeshRenderer;

/// Holds the level's meshes, which are the ones below its object.
class MeshTemp : public Component {
public:
    static inline Ref<MeshTemp> meshTemp;

    std::vector<Ref<MeshRenderer>> meshArray;

    void FindMeshRenderer();

    // Required of this class, though nothing in this program calls these.
    void SetAllColliderFalse();
    void SetAllMeshRendererFalse();
    void ResetAll();

private:
    void OnEnable() override { meshTemp = this; }
};

/// A picture to be wrapped over whatever lies in its object's unit cube and faces that object's +Z.
class MeshDecal : public Component {
public:
    MaterialPtr material;
    /// Its part of the material's texture, as fractions.
    Rect sprite{{0, 0}, {1, 1}};
    LayerMask affectedLayers = kAllLayers;
    /// How far it is lifted off the surfaces.
    float pushDistance = 0.01f;
};

class DecalInGame {
public:
    /// What the last decal was built over.
    static inline std::vector<Ref<SceneObject>> affectedObjects;

    /// Gives the decal's object a renderer with the wrapped mesh, or with none when it has no material or no sprite.
    static void BuildDecal(MeshDecal& decal);
    static std::vector<Ref<SceneObject>> GetAffectedObjects(const Bounds& bounds, LayerMask layers);
    static bool IsLayerContains(LayerMask mask, int layer) { return HasLayer(mask, layer); }
};

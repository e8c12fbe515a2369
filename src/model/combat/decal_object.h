#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "match/layers.h"

/// A flat stain, drawn by its object's `MeshRenderer`, that may be shown only where it does not hang over an edge.
class DecalObject : public Component {
public:
    /// Floors take stains as walls do, although they have a layer of their own.
    static constexpr LayerMask kSurfaces = Layer::kWorld;

    MaterialPtr decalMaterial;
    /// The stain's part of the material's texture, in pixels. Empty for all of it.
    Rect decalSprite;
    std::vector<Ref<SceneObject>> checker;

    /// Whether there is a surface right behind every check point.
    bool DecalCheck() const;

private:
    void OnStart() override;
};

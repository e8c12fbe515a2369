#pragma once

#include "engine/scene/component.h"

/// On starting, replaces the skinned meshes below its object by a single one with a texture atlas, as they stand then.
class SkinnedMeshCombiner : public Component {
private:
    void OnStart() override;
};

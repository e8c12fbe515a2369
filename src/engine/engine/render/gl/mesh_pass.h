#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

/// Draws the meshes of a draw list that are not part of the level. Equal neighbours become instances of one call.
class MeshPass {
public:
    void DrawSolid(Device& device, const DrawList& list, unsigned features);
    /// Decals, then the rest from far to near. Expects blending to be on.
    void DrawBlended(Device& device, const DrawList& list, unsigned features);
    void DrawDepth(Device& device, const DrawList& list, const View& sunView);

private:
    using Item = DrawList::MeshItem;
    struct Instance {
        AffineRows placement;
        Color tint;
    };

    template <class Filter, class Key>
    void Select(const DrawList& list, Filter wanted, Key key);
    void DrawSelected(Device& device, const DrawList& list, unsigned features);
    void FeedInstances(std::size_t first) const;

    std::vector<const Item*> selected;
    std::vector<Instance> instances;
    GlBuffer instanceBuffer;
};

#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

/// Draws all particles, lines, trails and contact shadows of a draw list in one call. Expects blending to be on.
class SpritePass {
public:
    SpritePass();
    void Draw(Device& device, const DrawList& list, unsigned features);

private:
    struct Corner {
        Vector3 position;
        Vector3 uvLayer;
        Pixel color;
        std::uint8_t coverageLit[2];
    };

    float LayerOf(const TexturePtr& texture);

    /// Every texture met so far, as the layers of `array`.
    std::vector<TexturePtr> layers;
    std::size_t uploadedLayers = 0;
    GlTexture array;
    std::vector<Corner> corners;
    GlVertexArray layout;
    GlBuffer buffer;
};

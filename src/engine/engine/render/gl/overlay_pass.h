#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/overlay.h"

/// Draws an overlay over the bound target.
class OverlayPass {
public:
    OverlayPass();
    void Draw(Device& device, const Overlay& overlay, glm::ivec2 size);

private:
    GlVertexArray layout;
    GlBuffer buffer;
};

/*
 * Holds the presets of the graphics levels and the one setting in force, which callers change
 * through the reference they get.
 */
#include "engine/render/graphics_quality.h"

#include <algorithm>

GraphicsQuality GraphicsQuality::ForLevel(int level) {
    // Members left out keep the defaults of the struct, so a changed default also changes these
    // presets. Only the lowest level limits the rows or drops highlights.
    static constexpr GraphicsQuality kLevels[] = {
        {.staticShadowSize = 2048,
         .highlights = false,
         .movingLights = 2,
         .smallestDetail = 0.009f,
         .maxViewHeight = 540},
        {.staticShadowSize = 4096, .smallestDetail = 0.005f},
        {.staticShadowSize = 4096,
         .movingShadowSize = 2048,
         .softShadows = true,
         .fineTextures = true,
         .smallestDetail = 0.003f},
        {.staticShadowSize = 8192,
         .movingShadowSize = 4096,
         .softShadows = true,
         .fineTextures = true,
         .smallestDetail = 0.0015f},
    };
    return kLevels[std::clamp(level, 0, 3)];
}

GraphicsQuality& GraphicsQuality::Current() {
    static GraphicsQuality current = ForLevel(1);
    return current;
}

#pragma once

/// What the renderer spends on a frame. Anti-aliasing and bloom are components of the camera.
struct GraphicsQuality {
    /// Sides in texels of the sun's shadow maps: the level's, drawn once, and that of moving things
    /// near the camera, drawn every frame. 0 for none.
    int staticShadowSize = 4096;
    int movingShadowSize = 0;
    bool softShadows = false;
    /// The sun's highlights on glossy surfaces.
    bool highlights = true;
    /// Blends between mip levels and keeps slanted textures sharp.
    bool fineTextures = false;
    /// How many lights that are not baked may shine at once, at most 4.
    int movingLights = 4;
    /// Things whose radius over their distance is less than this are left out.
    float smallestDetail = 0.004f;
    /// The view is drawn at no more rows than this and stretched; widgets stay sharp. 0 for no limit.
    int maxViewHeight = 0;

    /// The preset of a graphics level, 0 to 3; other levels are clamped.
    static GraphicsQuality ForLevel(int level);
    /// What is in force; assign to it at any time. It starts as level 1.
    static GraphicsQuality& Current();
};

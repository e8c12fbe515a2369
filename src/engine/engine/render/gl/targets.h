#pragma once

#include "engine/render/gl/programs.h"
#include "engine/render/image.h"
#include "engine/render/view.h"

/// A picture off screen, with depth. With several samples a pixel, `Resolve` fills the texture.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);

    GLuint Framebuffer() const { return samples > 1 ? multisampled : plain; }
    /// The finished picture's texture.
    GLuint Resolve() const;
    Image Read() const;

    const glm::ivec2 size;
    const int samples;

private:
    GlFramebuffer plain, multisampled;
    GlTexture color;
    GlRenderbuffer colorSamples, depth;
};

/// The depth of a box as the sun sees it.
class ShadowMap {
public:
    ShadowMap(int size, TextureUnit unit);

    /// Clears the map and directs drawing into it, up to `End`.
    void Begin(const View& sunView);
    /// Binds it for reading.
    void End() const;

    const View& SunView() const { return view; }
    /// From the world to the map's coordinates and depth.
    Matrix4 ToMap() const;
    /// How far off a surface the map is read, so that the surface does not shadow itself.
    float SurfaceOffset() const;

    const int size;

private:
    const TextureUnit unit;
    View view;
    GlFramebuffer framebuffer;
    GlTexture depth;
};

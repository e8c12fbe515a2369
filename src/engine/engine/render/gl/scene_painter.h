#pragma once

#include "engine/render/gl/level_pass.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/sprite_pass.h"
#include "engine/render/gl/targets.h"
#include "engine/render/graphics_quality.h"

/// Turns a draw list into a picture: shadows first, then what is solid, the sky, and what is blended.
class ScenePainter {
public:
    explicit ScenePainter(Device& device);

    void Paint(const DrawList& list, const GraphicsQuality& quality, GLuint framebuffer, glm::ivec2 size, float time);
    /// Only the list's loose meshes, without shadows, on a transparent ground. The scene's level stays baked.
    void PaintAlone(const DrawList& list, const RenderTarget& target);

private:
    /// The uniform block of frame.glsl.
    struct FrameUniforms {
        Matrix4 viewProjection, toStaticShadow, toMovingShadow;
        Vector4 eye, toSun, sunLight, skyLight, groundLight, fogColor, fogRange, volumeOrigin, volumeScale;
        Vector4 lightPosition[4], lightColor[4], lightAxis[4];
    };

    static FrameUniforms Describe(const DrawList& list, std::span<const Light* const> lights);
    void Send(const FrameUniforms& uniforms);
    void UpdateLevel(const DrawList& list);
    /// Each says whether there is such a shadow map to read.
    bool UpdateStaticShadows(Quaternion sunRotation, int size);
    bool UpdateMovingShadows(const DrawList& list, Quaternion sunRotation, int size);
    void BeginShadows(ShadowMap& map, const View& sunView);
    static void BeginPicture(GLuint framebuffer, glm::ivec2 size);

    Device& device;
    GlBuffer uniformBuffer;
    std::optional<LevelPass> level;
    std::optional<ShadowMap> staticShadows, movingShadows;
    MeshPass meshes;
    SpritePass sprites;
};

/*
 * Draws a level's unchanging geometry, and its depth for the static shadow map, from buffers that
 * are filled once. Construction turns the draw list's statics into one mesh, one texture array and
 * a baked 3D light volume, which stays bound to its own unit. Draw and DrawDepth walk the same
 * chunks, each a range of the shared index buffer, and pick shader features chunk by chunk.
 * Matches tells the owner whether the bake still fits a list.
 */
#include "engine/render/gl/level_pass.h"

#include "engine/render/light.h"
#include "engine/render/light_volume.h"

namespace {

constexpr int kSurfaceTextureSize = 256;
constexpr float kAnisotropy = 8;
/// Shadows fade out towards the edge of their map, which therefore reaches past the region.
constexpr float kShadowMargin = 0.05f;

/// The software driver's anisotropic filter costs more than all the rest of a frame.
bool HasFastAnisotropy() {
    static const bool has =
        epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).find("llvmpipe") ==
            std::string_view::npos;
    return has;
}

}  // namespace

LevelPass::LevelPass(const DrawList& list) : LevelPass(list, LevelGeometry(list.statics)) {}

// The geometry is only borrowed and dies once the public constructor is done, so the chunks are
// copied. Members are initialised in the order of their declaration, so askedRegion and bounds
// must stay declared before region.
LevelPass::LevelPass(const DrawList& list, const LevelGeometry& geometry)
    : signature(list.levelSignature),
      askedRegion(list.atmosphere.bakedRegion),
      indoorLight(list.atmosphere.indoorLight),
      bounds(geometry.bounds.Empty() ? Bounds::Around(kZero, Vector3(1)) : geometry.bounds),
      region(askedRegion.value_or(bounds)),
      chunks(geometry.chunks),
      mesh(geometry.vertices, geometry.indices),
      surfaces(MakeTextureArray(geometry.textures, kSurfaceTextureSize)) {
    const LightVolume baked(geometry, list.lamps, region, indoorLight, GlLimit(GL_MAX_3D_TEXTURE_SIZE));
    volumeOrigin = baked.origin;
    // Takes world units to texture coordinates from 0 to 1: 64 cells of 0.5 span 32 units, so a
    // point 16 past the origin reads at 0.5.
    volumeScale = 1.f / (Vector3(baked.size) * baked.cellSize);
    volumeCellSize = baked.cellSize;
    glBindTexture(GL_TEXTURE_3D, volume);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, baked.size.x, baked.size.y, baked.size.z, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 baked.cells.data());
    SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    BindTexture(kLightVolumeUnit, GL_TEXTURE_3D, volume);
}

bool LevelPass::Matches(const DrawList& list) const {
    return signature == list.levelSignature && askedRegion == list.atmosphere.bakedRegion &&
           indoorLight == list.atmosphere.indoorLight;
}

View LevelPass::SunView(Quaternion sunRotation) const {
    const Matrix4 toSun = glm::mat4_cast(Inverse(sunRotation));
    Bounds box = region.Transformed(toSun);
    // Around takes half sizes, so a box 100 across becomes 2 * (55 + 1) = 112 across.
    box = Bounds::Around(box.Center(), box.Size() * (0.5f + kShadowMargin) + 1.f);
    const Bounds everything = bounds.Transformed(toSun).Grown(1);
    // Only the depth range grows to the whole level, so that a tower outside the region can still
    // shade it without costing the map any resolution.
    box.min.z = std::min(box.min.z, everything.min.z);
    box.max.z = std::max(box.max.z, everything.max.z);
    return {sunRotation, box};
}

void LevelPass::Draw(Device& device, const View& view, unsigned features, std::span<const Light* const> lights,
                     const GraphicsQuality& quality) const {
    glBindVertexArray(mesh.layout);
    glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces);
    // These settings live in the texture and DrawDepth changes them, so each draw sets them anew.
    SetSampling(GL_TEXTURE_2D_ARRAY, quality.fineTextures ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST,
                GL_LINEAR, GL_REPEAT);
    if (HasFastAnisotropy()) glTexParameterf(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    glEnable(GL_CULL_FACE);

    // Near to far, so that hidden pixels fail the depth test before they are shaded.
    std::vector<std::tuple<bool, float, const LevelGeometry::Chunk*>> seen;
    for (const auto& chunk : chunks)
        if (view.Sees(chunk.bounds)) seen.emplace_back(chunk.cutout, Distance(chunk.bounds.Center(), view.eye), &chunk);
    // False sorts before true, so solid chunks come before cutout ones, and distance orders the
    // chunks within each group.
    std::ranges::sort(seen);
    for (const auto& [cutout, order, chunk] : seen) {
        const bool lit = std::ranges::any_of(lights, [bounds = chunk->bounds](const Light* light) {
            return bounds.DistanceTo(light->Position()) < light->range;
        });
        const unsigned needed = lit ? features : features & ~(Feature::kFirstLights | Feature::kLastLights);
        device.programs.Use(Shader::Surface, needed | Feature::kBatched | (cutout ? Feature::kCutout : 0u));
        // The least radius worth drawing at this distance: if a radius of 1 appears as 4 and the
        // limit is 2, it is 0.5.
        const float leastRadius = quality.smallestDetail / view.ApparentSize(1, chunk->bounds.DistanceTo(view.eye));
        device.DrawIndexed(chunk->firstIndex, chunk->IndexCount(leastRadius));
    }
}

void LevelPass::DrawDepth(Device& device) const {
    glBindVertexArray(mesh.layout);
    glBindTexture(GL_TEXTURE_2D_ARRAY, surfaces);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
    // Faces that no player can see are left out of maps, so the sun has to be stopped by the backs of the others.
    glDisable(GL_CULL_FACE);
    for (const auto& chunk : chunks) {
        if (!chunk.castsShadow) continue;
        device.programs.Use(Shader::Surface,
                            Feature::kBatched | Feature::kDepthOnly | (chunk.cutout ? Feature::kCutout : 0u));
        device.DrawIndexed(chunk.firstIndex, chunk.IndexCount());
    }
}

/*
 * Paints a frame: it brings the level and the shadow maps up to date, fills one uniform buffer,
 * then draws solid meshes, level, sky, blended meshes and sprites. The level and its static
 * shadows are kept between frames until the level, the sun's direction or the map size changes,
 * while moving shadows are drawn anew for each frame that wants them. Shadow passes put their own
 * view into the same uniform buffer, so they have to be done before Paint sends the picture's
 * uniforms. PaintAlone draws just the meshes of a list and leaves the kept level as it is.
 */
#include "engine/render/gl/scene_painter.h"

#include "engine/render/gl/sky_pass.h"
#include "engine/render/light.h"
#include "engine/render/light_volume.h"

namespace {

constexpr int kProjectorShadowSize = 1024;
constexpr float kMovingShadowRadius = 28;
/// How far along the sun's rays moving things are looked for, each way.
constexpr float kMovingShadowDepth = 70;
/// The light volume is read this many cells off a surface, clear of the cell that the surface lies in.
constexpr float kVolumeOffset = 1.15f;
constexpr int kMostLights = 4;
constexpr float kMovingLightGain = 1.8f;

/// Looks along the sun's rays.
Quaternion SunRotation(const AtmosphereSettings& atmosphere) {
    // The half turn faces away from the sun: with the sun at azimuth 30 this looks along 210.
    // Describe gets the direction to the sun back by turning -kForward.
    return Euler(atmosphere.sunElevation, atmosphere.sunAzimuth + 180, 0);
}

std::vector<const Light*> MostTellingLights(const DrawList& list, int count) {
    std::vector<const Light*> lights = list.lights;
    std::ranges::sort(lights, std::greater{}, [&](const Light* light) {
        // Intensity fades with distance, more slowly for a long range: intensity 2 and range 10
        // score 2 at the eye, but 1 from 10 units away.
        return light->intensity * light->range / (light->range + Distance(light->Position(), list.view.eye));
    });
    lights.resize(std::min(lights.size(), static_cast<std::size_t>(std::clamp(count, 0, kMostLights))));
    return lights;
}

// Each light feature covers two lights, so a setting of 1 or 2 asks for the first alone, and 3 or
// more for both.
unsigned FeaturesOf(const GraphicsQuality& quality) {
    return (quality.highlights ? Feature::kHighlights : 0u) | (quality.softShadows ? Feature::kSoftShadows : 0u) |
           (quality.movingLights > 0 ? Feature::kFirstLights : 0u) |
           (quality.movingLights > kMostLights / 2 ? Feature::kLastLights : 0u);
}

}  // namespace

ScenePainter::ScenePainter(Device& device) : device(device) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Every shader's colour is already multiplied by its alpha, and adding light is an alpha of 0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Send({});
}

void ScenePainter::Paint(const DrawList& list, const GraphicsQuality& quality, GLuint framebuffer, glm::ivec2 size,
                         float time) {
    UpdateLevel(list);
    const std::vector<const Light*> lights = MostTellingLights(list, quality.movingLights);
    FrameUniforms uniforms = Describe(list, lights);
    uniforms.eye.w = time;
    unsigned features = FeaturesOf(quality);
    if (level) {
        features |= Feature::kLightVolume;
        // The spare fourth component carries the offset from the surface: cells of 0.5 give 0.575.
        uniforms.volumeOrigin = {level->volumeOrigin, level->volumeCellSize * kVolumeOffset};
        uniforms.volumeScale = {level->volumeScale, 0};
    }
    const bool sunny = list.atmosphere.sunIntensity > 0;
    if (sunny && UpdateStaticShadows(SunRotation(list.atmosphere), quality.staticShadowSize)) {
        features |= Feature::kStaticShadows;
        uniforms.toStaticShadow = staticShadows->ToMap();
        // The size of one texel in map coordinates, 1/2048 for a map of 2048.
        uniforms.sunLight.w = 1.f / staticShadows->size;
        uniforms.fogRange.z = staticShadows->SurfaceOffset();
    }
    if (sunny && UpdateMovingShadows(list, SunRotation(list.atmosphere), quality.movingShadowSize)) {
        features |= Feature::kMovingShadows;
        uniforms.toMovingShadow = movingShadows->ToMap();
        uniforms.groundLight.w = 1.f / movingShadows->size;
        uniforms.fogRange.w = movingShadows->SurfaceOffset();
    }

    Send(uniforms);
    BeginPicture(framebuffer, size);
    meshes.DrawSolid(device, list, features);
    if (level) level->Draw(device, list.view, features, lights, quality);
    // What follows is tested against the depth of solid things but adds none of its own, so
    // blended surfaces cannot cut holes into each other.
    glDepthMask(GL_FALSE);
    DrawSky(device, list.view, list.atmosphere);
    glEnable(GL_BLEND);
    meshes.DrawBlended(device, list, features);
    sprites.Draw(device, list, features);
    glDisable(GL_BLEND);
}

// There is no sky, level, shadow or moving light here, and pixels that no mesh covers keep the
// cleared alpha of 0.
void ScenePainter::PaintAlone(const DrawList& list, const RenderTarget& target) {
    Send(Describe(list, {}));
    BeginPicture(target.Framebuffer(), target.size);
    meshes.DrawSolid(device, list, Feature::kHighlights);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    meshes.DrawBlended(device, list, Feature::kHighlights);
    glDisable(GL_BLEND);
}

void ScenePainter::BeginPicture(GLuint framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    // Clearing depth obeys this mask, which the previous picture left off, so it has to be on
    // before glClear.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Fourth components that are 0 here are slots for Paint to fill with the time, texel sizes and
// surface offsets. Fog is sent as its start and the inverse of its length: from 20 to 120 gives
// 0.01 per unit, and the least length of 0.01 prevents a division by zero.
ScenePainter::FrameUniforms ScenePainter::Describe(const DrawList& list, std::span<const Light* const> lights) {
    const AtmosphereSettings& air = list.atmosphere;
    FrameUniforms uniforms{
        .viewProjection = list.view.toClip,
        .eye = {list.view.eye, 0},
        .toSun = {SunRotation(air) * -kForward, air.exposure},
        .sunLight = {ToLinear(air.sunColor) * air.sunIntensity, 0},
        .skyLight = {ToLinear(air.skyLight), 0},
        .groundLight = {ToLinear(air.groundLight), 0},
        .fogColor = {air.fogColor.r, air.fogColor.g, air.fogColor.b, air.fogOpacity},
        .fogRange = {air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.01f), 0, 0},
    };

    for (std::size_t i = 0; i < lights.size(); ++i) {
        const Light& light = *lights[i];
        const LightCone cone(light);
        // Sent as the inverse square, so a shader can compare squared distances without a root: a
        // range of 5 gives 0.04, and 25 * 0.04 = 1 at the edge.
        uniforms.lightPosition[i] = {light.Position(), 1 / (light.range * light.range)};
        uniforms.lightColor[i] = {ToLinear(light.color) * light.intensity * kMovingLightGain, cone.sharpness};
        uniforms.lightAxis[i] = {cone.axis, cone.edge};
    }
    return uniforms;
}

void ScenePainter::Send(const FrameUniforms& uniforms) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer);
    // Replaces the whole buffer, so nothing of an earlier pass's uniforms carries over.
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void ScenePainter::UpdateLevel(const DrawList& list) {
    if (level && level->Matches(list)) return;
    // The old level is freed before the new one is made, so both never take up memory together.
    // Its shadow map goes too, as it shows geometry that is gone.
    level.reset();
    staticShadows.reset();
    if (!list.statics.empty()) level.emplace(list);
}

bool ScenePainter::UpdateStaticShadows(Quaternion sunRotation, int size) {
    if (!level || size <= 0) return false;
    // Limited before the comparison below. Otherwise a request for 8192 on a driver that stops at
    // 4096 would never match the kept map, and it would be redrawn every frame.
    size = std::min(size, GlLimit(GL_MAX_TEXTURE_SIZE));
    if (staticShadows && staticShadows->size == size && staticShadows->SunView().rotation == sunRotation) return true;
    BeginShadows(staticShadows.emplace(size, kStaticShadowUnit), level->SunView(sunRotation));
    level->DrawDepth(device);
    staticShadows->End();
    return true;
}

bool ScenePainter::UpdateMovingShadows(const DrawList& list, Quaternion sunRotation, int size) {
    // Most of the square lies ahead, where the camera looks.
    float radius = kMovingShadowRadius;
    // The centre lies 0.6 * 28 = 16.8 units ahead, so along the view the square reaches about 45
    // units forward and 11 back.
    Vector3 center = list.view.eye + list.view.rotation * kForward * radius * 0.6f;
    if (size <= 0) {
        // With moving shadows turned off, a map is still drawn if the list has a projected area.
        // It is then centred on that area, at the height of the eye, and as wide as the area is
        // along x.
        if (!list.projected) return false;
        size = kProjectorShadowSize;
        radius = list.projected->Size().x / 2;
        center = {list.projected->Center().x, list.view.eye.y, list.projected->Center().z};
    }
    if (!movingShadows || movingShadows->size != size) movingShadows.emplace(size, kMovingShadowUnit);

    // Whole texels keep the edges from crawling as the camera moves.
    const float texel = 2 * radius / static_cast<float>(size);
    // The centre is turned into the sun's axes, where the map's texels lie, and rounded there. A
    // radius of 28 and a size of 1024 make texels of about 0.055 units, and the map moves only in
    // such steps.
    const Vector3 snapped = glm::round(Inverse(sunRotation) * center / texel) * texel;
    BeginShadows(*movingShadows, {sunRotation, Bounds::Around(snapped, {radius, radius, kMovingShadowDepth})});
    meshes.DrawDepth(device, list, movingShadows->SunView());
    movingShadows->End();
    return true;
}

void ScenePainter::BeginShadows(ShadowMap& map, const View& sunView) {
    // Depth passes need no more than the sun's projection, so the other uniforms are left at their
    // initial values.
    Send({.viewProjection = sunView.toClip});
    map.Begin(sunView);
}

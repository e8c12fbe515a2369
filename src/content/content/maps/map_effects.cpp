/*
 * Turns a kind of weather or plume into particle settings and starts an emitter with them on the
 * given object. The weathers share one recipe and differ in colour, rate, size and drift; smoke
 * and steam share another, and fire takes its settings from the art code. Weather also gets a
 * component that carries its object along with the camera, so one box of specks serves a map of
 * any size.
 */
#include "content/maps/map_effects.h"

#include "content/effects/particles.h"
#include "engine/render/camera.h"

namespace content {
namespace {

class CameraFollower : public Component {
    void OnLateFrame() override {
        // Sets the position alone, so the object does not turn with the camera. Without a main
        // camera it stays where it was.
        if (const auto camera = Camera::Main()) Object().SetPosition(camera->Position());
    }
};

/// Specks that fill the air round the camera and are carried along `drift`, in metres a second.
ParticleSettings Specks(Color color, float rate, Spread size, Vector3 drift) {
    // Also sizes the pool: 130 specks a second that live 3.5 s need room for 455.
    constexpr float kLife = 3.5f;
    return {.texture = art::sprite::Drop(),
            .rate = rate,
            .prewarm = true,
            .maxParticles = CeilToInt(rate * kLife),
            .box = {18, 6, 18},
            .direction = Normalized(drift),
            .cone = 18,
            .lifetime = kLife,
            .speed = {Length(drift) * 0.7f, Length(drift) * 1.3f},
            .size = size,
            .color = color,
            .endColor = color.WithAlpha(color.a / 4),
            .fadeIn = 0.15f};
}

ParticleSettings Column(Color color, float size) {
    return {.texture = art::sprite::Puff(),
            .lit = true,
            .rate = 1.3f,
            .prewarm = true,
            .direction = kUp,
            .cone = 8,
            .lifetime = {6, 8},
            .speed = 1 + size * 0.18f,
            .wind = {0.12f, 0, 0.05f},
            .size = size,
            .growth = size < 3 ? 3.5f : 1.8f,
            .spin = {-12, 12},
            .color = color,
            .endColor = color.WithAlpha(0),
            .fadeIn = 0.12f};
}

}  // namespace

void AddWeather(SceneObject& object, Weather weather) {
    switch (weather) {
        case Weather::Clear: return;
        case Weather::Snow: art::Emit(object, Specks(kWhite, 130, {0.05f, 0.11f}, {1.6f, -1.4f, 0.5f})); break;
        case Weather::Ash:
            art::Emit(object, Specks(Color::Hex(0xd8d0c4, 0.8f), 45, {0.04f, 0.08f}, {0.8f, -0.5f, 0}));
            break;
        case Weather::Leaves:
            art::Emit(object, Specks(Color::Hex(0xd8cc70), 16, {0.05f, 0.1f}, {0.6f, -0.7f, 0.3f}));
            break;
        case Weather::Sand: {
            ParticleSettings grains = Specks(Color::Hex(0xf0d4a0, 0.55f), 130, 0.035f, {11, -0.3f, 3});
            grains.facing = ParticleFacing::Velocity;
            grains.stretch = 0.07f;
            // Shorter than the life for which the pool was sized, so about 208 of its 455 grains
            // are alive at once.
            grains.lifetime = 1.6f;
            art::Emit(object, grains);
            break;
        }
    }
    // Clear weather has returned by now, so its object never follows the camera.
    object.Add<CameraFollower>();
}

void AddPlume(SceneObject& object, Plume plume, float size) {
    switch (plume) {
        case Plume::Fire: return art::Emit(object, art::Flames(14, size, Vector3(size / 4, 0, size / 4)));
        case Plume::Smoke: return art::Emit(object, Column(art::kSoot.WithAlpha(0.55f), size));
        case Plume::Steam: return art::Emit(object, Column(kWhite.WithAlpha(0.45f), size));
    }
}

}  // namespace content

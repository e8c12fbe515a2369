// A small yard that shows each thing the renderer can do, by day and by night and at every graphics level.

#include "engine/render/renderer.h"

#include "engine/render/atmosphere.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "gallery/gallery.h"

namespace {

// The material is taken by value and moved into a Make call for each object, so BuildYard can pass
// the same wall four times unchanged. The returned renderer leads on to the object, which is how
// Lamp adds its light.
MeshRenderer& Put(const MeshPtr& mesh, Vector3 center, Vector3 size, Material material, bool isStatic = true) {
    SceneObject& object = Scene::Create("Thing");
    object.SetPosition(center);
    object.SetLocalScale(size);
    auto& renderer = object.Add<MeshRenderer>(mesh, Material::Make(std::move(material)));
    renderer.isStatic = isStatic;
    return renderer;
}

// The light sits on the same object as a small glowing sphere, so the bulb shows where the light
// comes from. Both are static: the sphere by Put's default, the light by its own flag.
void Lamp(Vector3 at, Color color, float range) {
    Light& light = Put(Mesh::Sphere(), at, Vector3(0.3f), {.color = color, .emission = kWhite}).Object().Add<Light>();
    light.color = color;
    light.range = range;
    light.isStatic = true;
}

void BuildYard() {
    gallery::Stage();
    const Material wall{.color = Color::Hex(0xB5A48C)};
    // Walls centred at 2 and 4 high run from 0 to 4, and the roof, centred at 4.2 and 0.4 thick,
    // starts at 4. A change to one height has to move the other.
    Put(Mesh::Cube(), {-6, 2, 6}, {10, 4, 0.4f}, wall);
    Put(Mesh::Cube(), {-11, 2, 1}, {0.4f, 4, 10}, wall);
    // This wall covers z 1 to 6 and the next one x -11 to -7, which leaves the corner near x -1, z
    // -4 open on the camera's side.
    Put(Mesh::Cube(), {-1, 2, 3.5f}, {0.4f, 4, 5}, wall);
    Put(Mesh::Cube(), {-9, 2, -4}, {4, 4, 0.4f}, wall);
    Put(Mesh::Cube(), {-6, 4.2f, 1}, {11, 0.4f, 11}, {.color = Color::Hex(0x8C4A38)});
    Put(Mesh::Cube(), {-5, 0.6f, 2}, Vector3(1.2f), {.color = Color::Hex(0x9A7444)});
    Put(Mesh::Cube(), {6, 1.3f, 5}, {2.6f, 2.6f, 6}, {.color = Color::Hex(0x3F6F8F), .gloss = 0.5f});
    Put(Mesh::Cube(), {3, 2.5f, -1}, {0.15f, 5, 0.15f}, {.color = kGrey});
    Put(Mesh::Sphere(), {1.5f, 0.8f, -3}, Vector3(1.6f), {.color = Color::Hex(0xD2691E), .gloss = 0.8f}, false);
    Put(Mesh::Cube(), {5, 1, -3}, {2, 2, 0.1f}, {.color = Color::Hex(0x88CCFF, 0.4f), .blend = Blend::Alpha}, false);
    Lamp({-7, 3.6f, 3}, Color::Hex(0xFFD9A0), 8);
    Lamp({3, 5.1f, -1}, Color::Hex(0xB0D0FF), 12);

    SceneObject& fire = Scene::Create("Fire");
    fire.SetPosition({2, 0.3f, 3});
    fire.Add<ParticleEmitter>(ParticleSettings{.lit = true,
                                               .rate = 14,
                                               .direction = kUp,
                                               .cone = 14,
                                               .lifetime = 3,
                                               .speed = 1.6f,
                                               .size = 0.8f,
                                               .growth = 3,
                                               .color = {0.3f, 0.3f, 0.3f, 0.6f},
                                               .fadeIn = 0.2f});
    fire.Add<ParticleEmitter>(ParticleSettings{.blend = Blend::Additive,
                                               .rate = 40,
                                               .radius = 0.3f,
                                               .direction = kUp,
                                               .lifetime = 0.7f,
                                               .speed = {1, 2},
                                               .size = 0.9f,
                                               .growth = 0.3f,
                                               .color = {1, 0.6f, 0.2f, 1},
                                               .endColor = {1, 0.1f, 0, 0}});
    Light& glow = fire.Add<Light>();
    glow.color = {1, 0.6f, 0.3f};
    glow.range = 5;
    auto& beam = fire.Add<LineRenderer>();
    beam.points = {{8, 1, -2}, {5, 3.5f, 1}, {0, 5, 4}};
    beam.startColor = beam.endColor = kCyan;
    // Lets the fire fill up before a picture is taken: at 14 particles a second that live 3
    // seconds, about 42 of the lit ones are in the air by now.
    Advance(3s);
}

const gallery::Area renderer([] {
    gallery::Add("renderer/yard", [] {
        BuildYard();
        std::vector<Image> levels;
        gallery::Resize(800, 450);
        for (int level = 0; level < 4; ++level) {
            // The level is global and keeps its last value, so the night picture is taken at level
            // 3. It also inherits the last camera, with antialiasing on.
            GraphicsQuality::Current() = GraphicsQuality::ForLevel(level);
            gallery::Look({4, 2.4f, -12}, {-1, 2.2f, 2}, 60).Object().Get<Antialiasing>()->SetEnabled(level >= 2);
            levels.push_back(gallery::Capture());
        }
        gallery::Save(gallery::Sheet(levels, 2), "levels");

        // Both sizes are 16 to 9, so the night picture frames the same view as the sheet.
        gallery::Resize(1280, 720);
        AtmosphereSettings& air = Scene::FindComponent<Atmosphere>()->settings;
        // Replaces the settings whole, so a field left out falls back to its default. The baked
        // region survives because the right side is built in full, reading the old value through
        // air, before the assignment overwrites it.
        air = {.sunElevation = 22,
               .sunAzimuth = 10,
               .sunColor = {0.7f, 0.8f, 1},
               .sunIntensity = 0.25f,
               .skyLight = {0.26f, 0.3f, 0.42f},
               .groundLight = {0.16f, 0.16f, 0.2f},
               .zenithColor = {0.02f, 0.03f, 0.1f},
               .horizonColor = {0.1f, 0.14f, 0.24f},
               .cloudColor = {0.2f, 0.23f, 0.32f},
               .stars = 1,
               .fogColor = {0.1f, 0.13f, 0.2f},
               .bakedRegion = air.bakedRegion};
        gallery::Snap("night");
    });
});

}  // namespace

/*
 * Registers one object pool for each effect name that the art code lists. The template's builder,
 * BuildPooledEffect, makes the visuals and then picks the behaviour by the object's name: blood
 * stains become decals, and the rest get a lifetime, with fire, light or sound where the name
 * calls for it. Stains and bullet holes go into pools of fixed size, other effects into pools that
 * can grow.
 */
#include <algorithm>

#include "combat/decal_object.h"
#include "combat/ground_fire.h"
#include "combat/object_destory.h"
#include "combat/scene_effects.h"
#include "content/combat/pools.h"
#include "content/combat/templates.h"
#include "content/effects/effects.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/display/gun_fire_light_ctl.h"

namespace content {
namespace {

struct EffectSound {
    std::string_view effect;
    const char* sound;
    float fullWithin;
    bool burns = false;
};

constexpr EffectSound kSounds[] = {
    {"BurstEffect", "ricochet", 2},
    {"BloodSplashHuman", "bite", 4},
    {"BloodSpray", "splat", 3},
    {"HuDeadSound", "death", 7},
    {"MeleeEffect", "thud", 3},
    {"TranslatingRed", "teleport", 6},
    {"GrenadeBurst", "explosion", 14},
    {"DudSmoke", "thud", 4},
    {"PlasmaSmokeBurst", "zap", 4},
    {"PlasmaWallBurst", "zap", 3},
    {"DarkSphereWallBurst", "splat", 7},
    {"MedicBurst", "heal", 7},
    {"FireBallBurst", "fire_burst", 10, true},
    {"MolotovBurst", "glass", 9, true},
    {"IncendiaryEffect", "small_explosion", 10, true},
};

/// How many marks of a kind stay on the walls.
constexpr int kHoles = 48, kStains = 16;
constexpr int kCopiesAtStart = 3;
constexpr int kLeastLevelForFlashLight = 2;

bool IsStain(std::string_view name) { return name.starts_with("BloodProjector"); }

void MakeStain(SceneObject& stain) {
    constexpr float kCheckedReach = 0.3f;
    auto& decal = stain.Add<DecalObject>();
    decal.decalMaterial = stain.Get<MeshRenderer>()->material;
    // Four probe points for the decal, each 0.3 from its centre: right, left, up and down.
    for (const Vector3& side : {kRight, -kRight, kUp, kDown})
        decal.checker.push_back(stain.AddChild("Check", side * kCheckedReach));
}

void BuildPooledEffect(SceneObject& effect) {
    const Seconds lifeTime = art::BuildEffect(effect, effect.name);
    // Stains leave before ObjectDestory is added, so their lifeTime goes unused.
    if (IsStain(effect.name)) return MakeStain(effect);

    auto& life = effect.Add<ObjectDestory>(lifeTime);
    if (effect.name == "FireBallBurst" || effect.name == "MolotovBurst")
        effect.Add<GroundFire>().fireObject = effect.Find("Fire");
    if (effect.name == "GunFire")
        effect.Find("Light")->Add<GunFireLightCtl>().targetGraphics = kLeastLevelForFlashLight;
    if (effect.name == "TranslatingRed") effect.Find("Light")->Add<InfectionLight>();

    // An effect that is not in kSounds stays silent and keeps the default startSound.
    const auto* sound = std::ranges::find(kSounds, effect.name, &EffectSound::effect);
    if (sound == std::end(kSounds)) return;
    AddSound(effect, sound->sound, sound->fullWithin);
    life.startSound = true;
    if (sound->burns) AddLoop(effect.AddChild("Crackle"), "fire", 4);
}

}  // namespace

void AddEffectPools() {
    for (const std::string_view name : art::EffectNames()) {
        const Template effect{std::string(name), BuildPooledEffect};
        if (IsStain(name) || name == "BulletHole") {
            // The limit holds for each pool, not for all stains together: two stain names may show
            // 2 * 16 = 32 marks, while bullet holes stop at 48.
            AddRecyclingPool(effect, IsStain(name) ? kStains : kHoles);
        } else {
            AddPool(effect, kCopiesAtStart);
        }
    }
}

}  // namespace content

/*
 * Fills a scene with what fighting needs by calling the other builders in turn, then adds one
 * looping background audio source whose clip is chosen by the map's name.
 */
#include "content/combat/combat.h"

#include "content/combat/templates.h"
#include "content/maps/map_plan.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "frontend/display/ambient_sound.h"

namespace content {

void BuildCombat(const MapPlan& plan) {
    BuildWeaponRegistry();
    AddWeaponPools();
    AddEffectPools();
    AddProjectilePools();
    AddObstaclePools();
    BuildMapFeatures(plan);
    BuildSoundCues();

    SceneObject& ambience = Scene::Create("Ambience");
    auto& background = ambience.Add<AudioSource>();
    background.clip = Ambience(plan.name);
    background.loop = true;
    // Without a position it sounds the same wherever the listener stands.
    background.positional = false;
    ambience.Add<AmbientSound>();
}

}  // namespace content

/*
 * Puts a gun's mesh parts into the stand's material while it is on offer, and back afterwards.
 */
#include "combat/guns/stand_offer.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

bool StandOffer::Begin(std::string key, SceneObject& gun, const MaterialPtr& standMaterial) {
    weaponKey = std::move(key);
    if (std::exchange(offering, true)) return false;
    for (const auto& part : gun.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        ownMaterials.push_back(std::exchange(part->material, standMaterial));
    }
    return true;
}

bool StandOffer::End(SceneObject& gun) {
    if (!std::exchange(offering, false)) return false;
    const auto parts = gun.GetAllInChildren<MeshRenderer>(Inactive::Include);
    // Materials are matched by position, so the gun must have the same parts in the same order as
    // in Begin.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->material = ownMaterials.at(i);
    ownMaterials.clear();
    return true;
}

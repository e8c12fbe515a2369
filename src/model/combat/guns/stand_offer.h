#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"

class SceneObject;

/// A gun on a stand: the weapon key that it offers, and its look there, every part in the stand's material.
class StandOffer {
public:
    bool Offers() const { return offering; }
    const std::string& WeaponKey() const { return weaponKey; }

    /// Returns whether it has just gone on offer; one on offer already only takes the new key.
    bool Begin(std::string key, SceneObject& gun, const MaterialPtr& standMaterial);
    /// Returns whether it was on offer; its parts get their own materials back.
    bool End(SceneObject& gun);

private:
    bool offering = false;
    std::string weaponKey;
    std::vector<MaterialPtr> ownMaterials;
};

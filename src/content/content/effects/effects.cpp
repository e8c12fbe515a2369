/*
 * Finds an effect's design by its pool name in the tables for shots, blasts and bodies, and runs
 * its builder on the given object. Listing and building walk the same tables, so every listed name
 * can be built.
 */
#include "content/effects/effects.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/effects/particles.h"

namespace art {

namespace {

auto Groups() { return std::array{ShotEffects(), BlastEffects(), BodyEffects()}; }

}  // namespace

std::vector<std::string_view> EffectNames() {
    std::vector<std::string_view> names;
    for (const auto group : Groups()) {
        for (const EffectDesign& design : group) names.push_back(design.pool);
    }
    return names;
}

Seconds BuildEffect(SceneObject& effect, std::string_view poolName) {
    for (const auto group : Groups()) {
        const auto design = std::ranges::find(group, poolName, &EffectDesign::pool);
        // A miss here only means that the next table is tried.
        if (design == group.end()) continue;
        design->build(effect);
        return design->life;
    }
    throw std::out_of_range(fmt::format("There is no effect \"{}\"", poolName));
}

}  // namespace art

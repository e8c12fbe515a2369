/*
 * Pool lookups turn a soldier's number or a zombie's key into an object pool, and give an empty
 * reference for one that is unknown.
 */
#include "units/body_pools.h"

#include "combat/object_pool.h"
#include "engine/math/random.h"

Ref<ObjectPool> SoldierPool(std::uint8_t specificity) {
    return specificity < kSoldierPools.size() ? ObjectPool::Named(kSoldierPools[specificity]) : nullptr;
}

Ref<ObjectPool> ZombiePool(std::string_view mutantType) {
    const auto model = std::ranges::find(kZombieModels, mutantType, &ZombieModelKey::mutantType);
    return model != kZombieModels.end() ? ObjectPool::Named(model->pool) : nullptr;
}

std::string_view ChooseMutantType(std::uint8_t kind) {
    constexpr int kCommonModels = 3;
    // Kind 4 gives 3 + 4 - 1 = 6, "Corroded"; kind 6 gives 8, which is cut to 7, "Crawler".
    const int index = kind == 0 ? Random::Range(0, kCommonModels) : kCommonModels + kind - 1;
    return kZombieModels[std::min<std::size_t>(index, kZombieModels.size() - 1)].mutantType;
}

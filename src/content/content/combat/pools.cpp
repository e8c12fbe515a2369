/*
 * Creates object pools as children of one shared "/ObjectPool" object; a recycling pool is an
 * ordinary one with two flags changed.
 */
#include "content/combat/pools.h"

#include "engine/scene/scene.h"

namespace content {

ObjectPool& AddPool(Template poolObject, int amount) {
    // Reads the name before the template is moved away.
    auto& pool = Scene::FindOrCreate("/ObjectPool").AddChild(poolObject.name).Add<ObjectPool>();
    pool.poolObject = std::move(poolObject);
    pool.amount = amount;
    return pool;
}

ObjectPool& AddRecyclingPool(Template poolObject, int amount) {
    ObjectPool& pool = AddPool(std::move(poolObject), amount);
    pool.willGrow = false;
    pool.forceUpdate = true;
    return pool;
}

}  // namespace content

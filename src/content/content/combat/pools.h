#pragma once

#include "combat/object_pool.h"

namespace content {

/// Adds "/ObjectPool/" + the template's name to the scene that is being built. It grows on demand.
ObjectPool& AddPool(Template poolObject, int amount = 1);
/// A pool that never holds more than `amount`, and reuses the oldest copy instead.
ObjectPool& AddRecyclingPool(Template poolObject, int amount);

}  // namespace content

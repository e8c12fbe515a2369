#pragma once

#include "engine/math/random.h"

/// True in `percent` of a hundred cases.
inline bool Roll(int percent) { return Random::Range(1, 101) <= percent; }

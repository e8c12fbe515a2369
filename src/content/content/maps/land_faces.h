#pragma once

#include <functional>

#include "content/maps/map_layout.h"

namespace content {

class Scenery;

/// What a face of the land is to those who meet it.
enum class Footing {
    Walked,
    /// Ground on which nobody walks, such as a river's bed.
    Unwalked,
    /// Walls, rock, roofs and ceilings.
    Wall,
};

/// Goes over the floors, slopes, rock, water, building shells and ceilings of a map. `collide` is given every face
/// that stops something, and `scenery`, when there is one, all that is seen.
void TraceLand(const MapLayout& layout, const std::function<void(Footing, const Polygon&)>& collide, Scenery* scenery);

}  // namespace content

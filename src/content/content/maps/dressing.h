#pragma once

#include "content/maps/map_layout.h"
#include "content/maps/map_plan.h"

namespace content {

/// What the tiles of a map put along their edges, on their fronts and over their ground.
struct Dressing {
    struct Drop {
        Vector3 from, to;
    };

    /// With the map's own props.
    std::vector<Placement> pieces;
    /// Where ground that is walked on ends at water, at thick woods or at the edge of the plan.
    std::vector<Cell::Edge> limits;
    /// Ledges that units may jump down from.
    std::vector<Drop> drops;
};

/// Gives the same on every peer. Nothing solid lands by chance on a marker, a door, a slope or a prop.
Dressing Dress(const MapPlan& plan);

}  // namespace content

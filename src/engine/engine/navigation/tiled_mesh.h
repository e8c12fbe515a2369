#pragma once

// For this folder's sources only.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <set>
#include <unordered_map>

#include "engine/navigation/funnel.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/tile_baker.h"

namespace navigation {

/// The longest path, in polygons.
constexpr int kLongestPath = 512;

/// A point of the mesh.
struct Spot {
    dtPolyRef polygon;
    Vector3 point;
};

/// One scene's mesh, with the obstacles that are cut out of it.
class TiledMesh {
public:
    /// Bakes all tiles, on as many threads as there are cores.
    TiledMesh(Terrain terrain, LayerMask layers, std::vector<physics::Shape> obstacles);

    /// The tiles under the obstacles that came or went are baked anew by `Mend`.
    void SetObstacles(std::vector<physics::Shape> boxes);
    /// Bakes one stale tile, so that no frame is held up. True when that was the last.
    bool Mend();
    bool IsMending() const { return !staleTiles.empty(); }

    /// The nearest point within `reach` along each axis.
    std::optional<Spot> Nearest(Vector3 point, Vector3 reach, const dtQueryFilter& filter) const;
    /// The place on the mesh for something that stands at or near `point`.
    std::optional<Spot> Snap(Vector3 point, const dtQueryFilter& filter) const;
    /// A point of the mesh, which is only roughly at the ground's height, put on the ground itself.
    Vector3 OnGround(Vector3 point) const;

    bool IsLink(dtPolyRef polygon) const { return mesh->getOffMeshConnectionByRef(polygon) != nullptr; }
    /// Whether `point`, seen from above, lies more than `range` outside the bounds of a polygon of the ground; false
    /// for a link or a polygon that is gone. Far cheaper than the distance to the polygon's edges, which it rules out.
    bool IsBeyond(dtPolyRef polygon, Vector3 point, float range) const;
    /// Whether `point`, seen from above, lies inside a polygon of the ground, by the same test as Detour's heights.
    bool IsOver(dtPolyRef polygon, Vector3 point) const;

    /// The corners ahead in a corridor, the same as its `findCorners` gives.
    int FindCorners(const dtPathCorridor& corridor, float* corners, unsigned char* flags, dtPolyRef* polygons,
                    int most) const {
        return funnel.FindCorners(*mesh, *query, corridor, corners, flags, polygons, most);
    }

    /// For questions that are answered at once.
    dtNavMeshQuery& Query() const { return *query; }
    /// For the one search that runs over several frames.
    dtNavMeshQuery& SlowQuery() const { return *slowQuery; }

    /// What agents may walk on, and that together with what lies under obstacles.
    dtQueryFilter openGround;
    dtQueryFilter allGround;

private:
    void Install(BakedTile tile);
    void MarkStale(const physics::Shape& obstacle);
    /// The nearest polygon that `filter` lets through and whose bounds meet those given, as Detour's `findNearestPoly`
    /// picks it from a tile without a bounding tree, or 0.
    dtPolyRef NearestIn(const dtMeshTile& tile, const float* low, const float* high, const Vector3& point,
                        const dtQueryFilter& filter, float& nearest, Vector3& closest) const;

    Terrain terrain;
    LayerMask layers;
    std::vector<physics::Shape> obstacles;
    int tilesAcross;
    int tilesDeep;
    std::set<std::pair<int, int>> staleTiles;
    std::unique_ptr<dtNavMesh> mesh = std::make_unique<dtNavMesh>();
    std::unique_ptr<dtNavMeshQuery> query = std::make_unique<dtNavMeshQuery>();
    std::unique_ptr<dtNavMeshQuery> slowQuery = std::make_unique<dtNavMeshQuery>();
    mutable Funnel funnel;
    struct FlatBounds {
        Vector2 low;
        Vector2 high;
    };
    /// Of the polygons of the ground asked about since a tile was last replaced, seen from above: x and z.
    mutable std::unordered_map<dtPolyRef, FlatBounds> flatBounds;
    struct PolygonBounds {
        const dtPoly* polygon;
        dtPolyRef reference;
        float low[3];
        float high[3];
    };
    /// Of each ground polygon of the tiles searched for a nearest point since a tile was last replaced, in the tile's
    /// order, by the tile's index: searches test these instead of the polygons' corners.
    mutable std::unordered_map<int, std::vector<PolygonBounds>> tileBounds;
};

}  // namespace navigation

/*
 * Turns the solids around one square of terrain into the bytes of a Detour navigation mesh tile.
 * BakeTile collects them in a Voxels heightfield that reaches a border beyond the tile. Recast
 * then filters that field, erodes it by the walker's radius and traces regions, outlines and
 * polygons, which Pack hands to Detour together with the links. Obstacles are not voxelized: they
 * mark ground that is already eroded, so that it gets polygons with a flag of their own.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/platform/log.h"

using physics::Bounds;
using physics::Shape;

namespace navigation {
namespace {

constexpr float kCellHeight = 0.1f;
constexpr int kRadiusCells = static_cast<int>(NavMesh::kWalkerRadius / kCellSize + 0.5f);
constexpr int kHeightCells = static_cast<int>(NavMesh::kWalkerHeight / kCellHeight + 0.5f);
/// One more than a step, for the rounding of both its sides.
constexpr int kClimbCells = static_cast<int>(NavMesh::kWalkerStep / kCellHeight + 0.5f) + 1;
// Erosion also eats inwards from the field's outer edge, by the radius. The border must be wider
// than that, or tiles would have gaps along their seams.
constexpr int kBorderCells = kRadiusCells + 3;
constexpr int kFieldCells = kCellsPerTile + 2 * kBorderCells;
// A smaller island is dropped unless it touches the tile's border, where it may go on in the next
// tile. 24 cells of 0.25 by 0.25 are 1.5 square units.
constexpr int kSmallestIslandCells = 24;
constexpr int kSmallRegionCells = 400;
constexpr float kOutlineErrorCells = 1.2f;
constexpr int kLongestEdgeCells = 48;
constexpr float kHeightSampleSpacing = 3;
constexpr float kHeightError = 0.3f;
constexpr float kLinkReach = 1.2f;
// Differs from both RC_NULL_AREA and RC_WALKABLE_AREA, so ground under an obstacle stays in the
// mesh but in polygons of its own, which Pack can flag.
constexpr unsigned char kObstacleArea = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// The solids around one tile as columns of cells.
class Voxels {
public:
    explicit Voxels(const Bounds& bounds) : bounds(bounds) {
        rcCreateHeightfield(&context, *field, kFieldCells, kFieldCells, &bounds.low.x, &bounds.high.x, kCellSize,
                            kCellHeight);
    }

    void Add(const Shape& solid) {
        if (solid.kind == Shape::Kind::Mesh) return AddMesh(solid);
        Shape box = solid;
        // Here half.x is the radius and half.y leaves out the round ends: a capsule with 0.5 and 1
        // becomes a box with a half height of 1.5.
        if (solid.kind == Shape::Kind::Capsule) box.half.y += solid.half.x;
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        constexpr float kUpright = 0.9999f;
        // The y of the box's own up axis is the cosine of its tilt, so up to about 0.8 degrees
        // pass, as does a box that is upside down.
        if (std::abs(axes[1].y) > kUpright) {
            AddUprightBox(box, axes, solid.kind == Shape::Kind::Box ? RC_WALKABLE_AREA : RC_NULL_AREA);
        } else {
            AddTiltedBox(box);
        }
    }

    rcContext context{false};
    Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};

private:
    /// Filled right through, which is quick and leaves no floor inside.
    void AddUprightBox(const Shape& box, const glm::mat3& axes, unsigned char area) {
        // Keeps a face that lies on a cell's border out of the cell beyond.
        constexpr float kShrink = 0.01f;
        const Bounds extent = box.Extent().Grown(-kShrink);
        // Clamped to one cell outside on either side, so that a box wholly beyond the field yields
        // an empty range: -1 at both ends gives a first cell of 0 and a last of -1.
        const auto cell = [&](float value, int axis) {
            return std::clamp(FloorToInt((value - bounds.low[axis]) / kCellSize), -1, kFieldCells);
        };
        const int bottom =
            std::clamp(FloorToInt((extent.low.y - bounds.low.y) / kCellHeight), 0, RC_SPAN_MAX_HEIGHT - 1);
        // At least one step above the bottom, as a span needs thickness. A top 1.0 above the
        // field's floor shrinks to 0.99 and rounds up to step 10; unshrunk, a rounding error could
        // make it 11.
        const int top =
            std::clamp(CeilToInt((extent.high.y - bounds.low.y) / kCellHeight), bottom + 1, RC_SPAN_MAX_HEIGHT);
        // Half a cell's width as measured along the box's axes: 0.125 for a box in line with the
        // grid, about 0.177 at 45 degrees. It is the same for both flat axes.
        const float cellReach = (std::abs(axes[0].x) + std::abs(axes[0].z)) * kCellSize / 2;
        const int firstX = std::max(cell(extent.low.x, 0), 0),
                  lastX = std::min(cell(extent.high.x, 0), kFieldCells - 1);
        const int firstZ = std::max(cell(extent.low.z, 2), 0),
                  lastZ = std::min(cell(extent.high.z, 2), kFieldCells - 1);
        for (int z = firstZ; z <= lastZ; ++z) {
            for (int x = firstX; x <= lastX; ++x) {
                const Vector3 offset = Flat(bounds.low + (Vector3(x, 0, z) + 0.5f) * kCellSize - box.position);
                // The ranges above test the grid's axes and this tests the box's own, so together
                // they leave out the cells that a turned box misses.
                if (std::abs(Dot(offset, axes[0])) > box.half.x + cellReach ||
                    std::abs(Dot(offset, axes[2])) > box.half.z + cellReach)
                    continue;
                rcAddSpan(&context, *field, x, z, static_cast<unsigned short>(bottom), static_cast<unsigned short>(top),
                          area, kClimbCells);
            }
        }
    }

    void AddTiltedBox(const Shape& box) {
        constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        const auto corners = box.Corners();
        for (const auto& face : kFaces) {
            // The middle of two opposite corners is the face's centre, which lies above the box's
            // centre if the face looks up. AddTriangle cannot tell, as it ignores a normal's sign.
            const bool facesUp = corners[face[0]].y + corners[face[2]].y > 2 * box.position.y;
            AddTriangle({corners[face[0]], corners[face[1]], corners[face[2]]}, facesUp);
            AddTriangle({corners[face[0]], corners[face[2]], corners[face[3]]}, facesUp);
        }
    }

    void AddMesh(const Shape& solid) {
        const Quaternion toLocal = Inverse(solid.rotation);
        // The tile's box as seen from the mesh's own space. Its extent grows when the solid is
        // turned, and the rasterizer clips away the surplus triangles.
        const Shape tile{Shape::Kind::Box, toLocal * ((bounds.low + bounds.high) / 2.0f - solid.position), toLocal,
                         (bounds.high - bounds.low) / 2.0f};
        solid.mesh->ForEachIn(tile.Extent(), [&](physics::Triangle triangle) {
            for (Vector3& corner : triangle) corner = solid.position + solid.rotation * corner;
            AddTriangle(triangle, true);
        });
    }

    void AddTriangle(const physics::Triangle& t, bool mayBeGround) {
        // The y of the unit normal is the cosine of the slope. Its sign depends on the order of
        // the corners and is dropped, so winding does not matter.
        const float up = std::abs(Normalized(Cross(t[1] - t[0], t[2] - t[0])).y);
        const bool walkable = mayBeGround && up >= std::cos(Radians(NavMesh::kWalkerSlope));
        rcRasterizeTriangle(&context, &t[0].x, &t[1].x, &t[2].x, walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *field,
                            kClimbCells);
    }

    Bounds bounds;
};

void MarkObstacle(rcContext& context, Shape box, rcCompactHeightfield& ground) {
    // The ground is already eroded, so the walker's radius must be added here to keep its centre
    // that far from the obstacle's sides.
    box.half += Vector3(NavMesh::kWalkerRadius, NavMesh::kWalkerStep, NavMesh::kWalkerRadius);
    const auto corners = box.Corners();
    const Vector3 outline[] = {corners[0], corners[1], corners[5], corners[4]};
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, box.position.y - box.half.y, box.position.y + box.half.y,
                         kObstacleArea, ground);
}

BakedTile Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights, const std::vector<Link>& links, int x, int z) {
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = polygons.areas[i] == kObstacleArea ? kUnderObstacle : kOpenGround;
    // Detour keeps those links that start in this tile.
    std::vector<Vector3> ends;
    std::vector<unsigned char> directions;
    for (const Link& link : links) {
        ends.insert(ends.end(), {link.start, link.end});
        directions.push_back(link.bothWays ? DT_OFFMESH_CON_BIDIR : 0);
    }
    const std::vector<float> reaches(links.size(), kLinkReach);
    const std::vector<unsigned short> flags(links.size(), kOpenGround);
    const std::vector<unsigned char> areas(links.size(), RC_WALKABLE_AREA);

    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .detailMeshes = heights.meshes,
                               .detailVerts = heights.verts,
                               .detailVertsCount = heights.nverts,
                               .detailTris = heights.tris,
                               .detailTriCount = heights.ntris,
                               .offMeshConVerts = links.empty() ? nullptr : &ends[0].x,
                               .offMeshConRad = reaches.data(),
                               .offMeshConFlags = flags.data(),
                               .offMeshConAreas = areas.data(),
                               .offMeshConDir = directions.data(),
                               .offMeshConCount = static_cast<int>(links.size()),
                               .tileX = x,
                               .tileY = z,
                               .walkableHeight = NavMesh::kWalkerHeight,
                               .walkableRadius = NavMesh::kWalkerRadius,
                               .walkableClimb = kClimbCells * kCellHeight,
                               .cs = kCellSize,
                               .ch = kCellHeight,
                               // A tile has few polygons, and Detour's tree rounds heights by the cell's width.
                               .buildBvTree = false};
    // Recast has already taken the border off these bounds, so they are those of the tile itself.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    unsigned char* bytes = nullptr;
    BakedTile baked;
    // Detour allocates the bytes with dtAlloc, hence the deleter's dtFree. On failure the tile
    // stays empty.
    if (dtCreateNavMeshData(&tile, &bytes, &baked.size)) baked.bytes.reset(bytes);
    return baked;
}

}  // namespace

BakedTile BakeTile(const Terrain& terrain, std::span<const Shape> obstacles, int x, int z) {
    // The tile's corner, moved out by the border: with 5 border cells, tile 2 starts at 48 - 1.25
    // = 46.75 from the terrain's low side.
    Bounds bounds{terrain.bounds.low + Vector3(x, 0, z) * kTileSize - Vector3(1, 0, 1) * (kBorderCells * kCellSize),
                  kZero};
    bounds.high = {bounds.low.x + kFieldCells * kCellSize, terrain.bounds.high.y,
                   bounds.low.z + kFieldCells * kCellSize};
    Voxels voxels(bounds);
    bool empty = true;
    for (std::size_t i = 0; i < terrain.solids.size(); ++i) {
        if (!terrain.extents[i].Meets(bounds)) continue;
        voxels.Add(terrain.solids[i]);
        empty = false;
    }
    if (empty) return {};

    rcContext& context = voxels.context;
    // First, low things that a walker can step onto become ground; then ground without headroom is
    // taken away. The other way round, the first filter could bring back spans too low to stand
    // in.
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, *voxels.field);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *voxels.field);
    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);

    bool done = rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *voxels.field, *ground) &&
                rcErodeWalkableArea(&context, kRadiusCells, *ground);
    if (done) {
        // A region never spans two areas, so the marks must be in place before the regions are
        // built.
        for (const Shape& obstacle : obstacles) MarkObstacle(context, obstacle, *ground);
    }
    done = done && rcBuildDistanceField(&context, *ground) &&
           rcBuildRegions(&context, *ground, kBorderCells, kSmallestIslandCells, kSmallRegionCells) &&
           rcBuildContours(&context, *ground, kOutlineErrorCells, kLongestEdgeCells, *outlines) &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSampleSpacing, kHeightError, *heights);
    if (!done) Log::Error("The navigation mesh could not be baked near x {}, z {}", bounds.low.x, bounds.low.z);
    return done && polygons->npolys > 0 ? Pack(*polygons, *heights, terrain.links, x, z) : BakedTile{};
}

}  // namespace navigation

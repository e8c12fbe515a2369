/*
 * Keeps a scene's navigation mesh as a grid of Detour tiles and answers questions about points on
 * it. The constructor bakes the whole grid on several threads but installs the tiles on one.
 * SetObstacles merely marks the tiles that a change touches; each call of Mend then replaces one
 * of them and empties the caches that describe the old polygons. Nearest, Snap and IsBeyond are
 * const but fill such caches without a lock, so they must not run on several threads at once.
 */
#include "engine/navigation/tiled_mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#include <DetourCommon.h>

#include "engine/physics/physics.h"

using physics::Shape;

namespace navigation {
namespace {

/// Detour shares these between the numbers of a tile and of a polygon in it.
constexpr int kNumberBits = 22;
constexpr unsigned kMostTiles = 4096;
constexpr unsigned kMostThreads = 8;
constexpr int kSearchNodes = 16384;
/// An agent whose search runs out walks as far as it got and searches on from there.
constexpr int kAgentSearchNodes = 4096;

// Compares exactly, so a box that moved by the least amount counts as one gone and one come, and
// SetObstacles marks both places.
bool Contains(const std::vector<Shape>& boxes, const Shape& box) {
    return std::ranges::any_of(boxes, [&](const Shape& other) {
        return other.position == box.position && other.rotation == box.rotation && other.half == box.half;
    });
}

}  // namespace

// The tile counts read the member terrain, as the parameter has been moved from by then. This
// relies on terrain being declared before them.
TiledMesh::TiledMesh(Terrain source, LayerMask layers, std::vector<Shape> boxes)
    : terrain(std::move(source)),
      layers(layers),
      obstacles(std::move(boxes)),
      tilesAcross(CeilToInt((terrain.bounds.high.x - terrain.bounds.low.x) / kTileSize)),
      tilesDeep(CeilToInt((terrain.bounds.high.z - terrain.bounds.low.z) / kTileSize)) {
    // Multiplied as doubles, since the product of two ints could overflow before the check.
    if (static_cast<double>(tilesAcross) * tilesDeep > kMostTiles)
        throw std::runtime_error("The ground is too large for a navigation mesh");
    const int count = tilesAcross * tilesDeep;
    // 100 tiles take 7 bits, which leaves 15 for up to 32768 polygons in each; at the limit of
    // 4096 tiles it is 13 bits and 512 polygons.
    const int tileBits = std::bit_width(static_cast<unsigned>(count));
    const Vector3 origin = terrain.bounds.low;
    const dtNavMeshParams layout{
        {origin.x, origin.y, origin.z}, kTileSize, kTileSize, 1 << tileBits, 1 << (kNumberBits - tileBits)};
    if (dtStatusFailed(mesh->init(&layout)) || dtStatusFailed(query->init(mesh.get(), kSearchNodes)) ||
        dtStatusFailed(slowQuery->init(mesh.get(), kAgentSearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be set up");
    }
    // allGround keeps Detour's default, which lets every flag through.
    openGround.setIncludeFlags(kOpenGround);

    std::vector<BakedTile> tiles(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    // The counter hands out each index once and each tile has its own place in the vector, so no
    // lock is needed. With 5 tiles across, index 7 is x 2, z 1.
    const auto bake = [&] {
        for (int i = next++; i < count; i = next++)
            tiles[i] = BakeTile(terrain, obstacles, i % tilesAcross, i / tilesAcross);
    };
    {
        std::vector<std::jthread> helpers;
        // Starts at 1 because this thread bakes too. An unknown number of cores is reported as 0,
        // and then this thread does all the work.
        for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostThreads); ++i)
            helpers.emplace_back(bake);
        bake();
    }
    // The end of the block has joined the helpers, so the tiles are ready. Adding one links it to
    // its neighbours, which must happen on a single thread.
    for (BakedTile& tile : tiles) Install(std::move(tile));
}

void TiledMesh::Install(BakedTile tile) {
    // If Detour refuses the tile, its bytes still belong to the parameter and are freed with it.
    if (tile.bytes && dtStatusSucceed(mesh->addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // The mesh owns them now.
        static_cast<void>(tile.bytes.release());
    }
}

void TiledMesh::MarkStale(const Shape& obstacle) {
    // An obstacle also shapes tiles that it does not touch. With a radius of 0.4, one that ends at
    // 23 reaches 24.9 and so marks the tile that starts at 24.
    const physics::Bounds extent = obstacle.Extent().Grown(kTileMargin + NavMesh::kWalkerRadius);
    const Vector3 first = (extent.low - terrain.bounds.low) / kTileSize,
                  last = (extent.high - terrain.bounds.low) / kTileSize;
    for (int z = std::max(FloorToInt(first.z), 0); z <= std::min(FloorToInt(last.z), tilesDeep - 1); ++z) {
        for (int x = std::max(FloorToInt(first.x), 0); x <= std::min(FloorToInt(last.x), tilesAcross - 1); ++x)
            staleTiles.emplace(x, z);
    }
}

void TiledMesh::SetObstacles(std::vector<Shape> boxes) {
    for (const Shape& box : boxes) {
        if (!Contains(obstacles, box)) MarkStale(box);
    }
    for (const Shape& box : obstacles) {
        if (!Contains(boxes, box)) MarkStale(box);
    }
    obstacles = std::move(boxes);
}

bool TiledMesh::Mend() {
    if (staleTiles.empty()) return false;
    const auto [x, z] = staleTiles.extract(staleTiles.begin()).value();
    // Detour refuses a second tile in an occupied place, so the old one goes first. There is none
    // where the last bake came out empty.
    if (const dtTileRef old = mesh->getTileRefAt(x, z, 0)) mesh->removeTile(old, nullptr, nullptr);
    Install(BakeTile(terrain, obstacles, x, z));
    funnel.Forget();
    flatBounds.clear();
    // These hold pointers into the bytes that removeTile freed, so they must be gone before the
    // next search.
    tileBounds.clear();
    return staleTiles.empty();
}

bool TiledMesh::IsBeyond(dtPolyRef polygon, Vector3 point, float range) const {
    auto known = flatBounds.find(polygon);
    if (known == flatBounds.end()) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* shape = nullptr;
        if (dtStatusFailed(mesh->getTileAndPolyByRef(polygon, &tile, &shape)) || shape->getType() != DT_POLYTYPE_GROUND)
            return false;
        FlatBounds bounds{Vector2(std::numeric_limits<float>::infinity()),
                          Vector2(-std::numeric_limits<float>::infinity())};
        for (int i = 0; i < shape->vertCount; ++i) {
            const float* corner = &tile->verts[shape->verts[i] * 3];
            bounds.low = glm::min(bounds.low, Vector2(corner[0], corner[2]));
            bounds.high = glm::max(bounds.high, Vector2(corner[0], corner[2]));
        }
        known = flatBounds.emplace(polygon, bounds).first;
    }
    // The bounds are flat, so their y is the world's z.
    const auto& [low, high] = known->second;
    return point.x < low.x - range || point.x > high.x + range || point.z < low.y - range || point.z > high.y + range;
}

bool TiledMesh::IsOver(dtPolyRef polygon, Vector3 point) const {
    return funnel.Contains(*mesh, polygon, &point.x).value_or(false);
}

// The nearest distance is squared and carried from tile to tile. A result of 0 means that this
// tile has nothing nearer, and then nearest and closest are left untouched.
dtPolyRef TiledMesh::NearestIn(const dtMeshTile& tile, const float* low, const float* high, const Vector3& point,
                               const dtQueryFilter& filter, float& nearest, Vector3& closest) const {
    auto [known, added] = tileBounds.try_emplace(static_cast<int>(&tile - std::as_const(*mesh).getTile(0)));
    std::vector<PolygonBounds>& polygons = known->second;
    if (added) {
        const dtPolyRef base = mesh->getPolyRefBase(&tile);
        for (int i = 0; i < tile.header->polyCount; ++i) {
            const dtPoly& shape = tile.polys[i];
            if (shape.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            PolygonBounds& bounds = polygons.emplace_back(&shape, base | static_cast<dtPolyRef>(i));
            dtVcopy(bounds.low, &tile.verts[shape.verts[0] * 3]);
            dtVcopy(bounds.high, &tile.verts[shape.verts[0] * 3]);
            for (int j = 1; j < shape.vertCount; ++j) {
                dtVmin(bounds.low, &tile.verts[shape.verts[j] * 3]);
                dtVmax(bounds.high, &tile.verts[shape.verts[j] * 3]);
            }
        }
    }
    // A polygon whose bounds, seen from above, lie further off than the nearest so far cannot be nearer: the point is
    // not over it, and the point of it nearest lies within its bounds. Widened, so that rounding cannot make it nearer.
    constexpr float kWider = 1e-3f;
    // Reads the nearest distance afresh at each call, so the test tightens as the search goes on.
    // Once that is 0, it rules out all the remaining polygons.
    const auto furtherOff = [&](const PolygonBounds& bounds) {
        const float x = std::max({bounds.low[0] - kWider - point.x, point.x - bounds.high[0] - kWider, 0.0f}),
                    z = std::max({bounds.low[2] - kWider - point.z, point.z - bounds.high[2] - kWider, 0.0f});
        return x * x + z * z >= nearest;
    };
    // Among equals the first is kept, and a point over a polygon and within a step of it counts as on it.
    dtPolyRef found = 0;
    for (const PolygonBounds& bounds : polygons) {
        const unsigned short flags = bounds.polygon->flags;
        if ((flags & filter.getIncludeFlags()) == 0 || (flags & filter.getExcludeFlags()) != 0 ||
            !dtOverlapBounds(low, high, bounds.low, bounds.high) || furtherOff(bounds))
            continue;
        Vector3 onPolygon;
        bool over = false;
        query->closestPointOnPoly(bounds.reference, &point.x, &onPolygon.x, &over);
        float offset[3];
        dtVsub(offset, &point.x, &onPolygon.x);
        float distance = 0;
        if (over) {
            // With a climb of 0.5, a point 0.3 above a polygon is at distance 0, and one 0.7 above
            // is at 0.2 squared, 0.04.
            distance = dtAbs(offset[1]) - tile.header->walkableClimb;
            distance = distance > 0 ? distance * distance : 0;
        } else {
            distance = dtVlenSqr(offset);
        }
        if (distance < nearest) {
            nearest = distance;
            closest = onPolygon;
            found = bounds.reference;
        }
    }
    return found;
}

std::optional<Spot> TiledMesh::Nearest(Vector3 point, Vector3 reach, const dtQueryFilter& filter) const {
    // Detour visits every tile within reach, also those beyond the mesh.
    const physics::Bounds wanted{point - reach, point + reach};
    if (!IsFinite(point + reach) || !wanted.Meets(terrain.bounds)) return std::nullopt;
    // On ground from 0 to 100, a reach of 1000 from 30 becomes 70, which still covers all of it
    // with far fewer tiles to visit.
    reach = glm::min(reach, glm::max(glm::abs(point - terrain.bounds.low), glm::abs(point - terrain.bounds.high)));
    // As `findNearestPoly` searches the tiles within reach, which are baked without its tree, but with each tile's
    // polygons' bounds kept.
    float low[3], high[3];
    dtVsub(low, &point.x, &reach.x);
    dtVadd(high, &point.x, &reach.x);
    int firstX = 0, firstZ = 0, lastX = 0, lastZ = 0;
    mesh->calcTileLoc(low, &firstX, &firstZ);
    mesh->calcTileLoc(high, &lastX, &lastZ);
    constexpr int kMostLayers = 32;
    std::array<const dtMeshTile*, kMostLayers> layers;
    Spot spot{};
    float nearest = std::numeric_limits<float>::max();
    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            const int count = mesh->getTilesAt(x, z, layers.data(), kMostLayers);
            for (int i = 0; i < count; ++i) {
                const dtMeshTile& tile = *layers[i];
                // NearestIn writes the point just when it returns a polygon, so the two in the
                // spot belong together.
                if (const dtPolyRef found = NearestIn(tile, low, high, point, filter, nearest, spot.point))
                    spot.polygon = found;
            }
        }
    }
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

std::optional<Spot> TiledMesh::Snap(Vector3 point, const dtQueryFilter& filter) const {
    constexpr float kClose = 1;
    constexpr Vector3 kFar{5, 6, 5};
    const auto close = Nearest(point, Vector3(kClose), filter);
    if (close && Distance(close->point, point) <= kClose) return close;
    // A large polygon's bounds may be in reach while the polygon itself is not.
    const auto far = Nearest(point, kFar, filter);
    // The length of kFar is about 9.27, the distance to a corner of the box searched.
    return far && Distance(far->point, point) <= Length(kFar) ? far : std::nullopt;
}

Vector3 TiledMesh::OnGround(Vector3 point) const {
    constexpr float kAbove = 0.6f, kBelow = 1;
    // For a point at height 2 the ray runs from 2.6 down to 1. If it hits nothing, or a trigger
    // first, the point stays as it was.
    const auto hit = Physics::Raycast(point + kUp * kAbove, kDown, kAbove + kBelow, layers);
    return hit && !hit->collider->isTrigger ? hit->point : point;
}

}  // namespace navigation

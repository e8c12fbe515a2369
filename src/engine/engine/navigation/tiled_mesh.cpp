#include "engine/navigation/tiled_mesh.h"

#include <atomic>
#include <bit>
#include <limits>
#include <stdexcept>
#include <thread>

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

bool Contains(const std::vector<Shape>& boxes, const Shape& box) {
    return std::ranges::any_of(boxes, [&](const Shape& other) {
        return other.position == box.position && other.rotation == box.rotation && other.half == box.half;
    });
}

}  // namespace

TiledMesh::TiledMesh(Terrain source, LayerMask layers, std::vector<Shape> boxes)
    : terrain(std::move(source)),
      layers(layers),
      obstacles(std::move(boxes)),
      tilesAcross(CeilToInt((terrain.bounds.high.x - terrain.bounds.low.x) / kTileSize)),
      tilesDeep(CeilToInt((terrain.bounds.high.z - terrain.bounds.low.z) / kTileSize)) {
    if (static_cast<double>(tilesAcross) * tilesDeep > kMostTiles)
        throw std::runtime_error("The ground is too large for a navigation mesh");
    const int count = tilesAcross * tilesDeep;
    const int tileBits = std::bit_width(static_cast<unsigned>(count));
    const Vector3 origin = terrain.bounds.low;
    const dtNavMeshParams layout{
        {origin.x, origin.y, origin.z}, kTileSize, kTileSize, 1 << tileBits, 1 << (kNumberBits - tileBits)};
    if (dtStatusFailed(mesh->init(&layout)) || dtStatusFailed(query->init(mesh.get(), kSearchNodes)) ||
        dtStatusFailed(slowQuery->init(mesh.get(), kAgentSearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be set up");
    }
    openGround.setIncludeFlags(kOpenGround);

    std::vector<BakedTile> tiles(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    const auto bake = [&] {
        for (int i = next++; i < count; i = next++)
            tiles[i] = BakeTile(terrain, obstacles, i % tilesAcross, i / tilesAcross);
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostThreads); ++i)
            helpers.emplace_back(bake);
        bake();
    }
    for (BakedTile& tile : tiles) Install(std::move(tile));
}

void TiledMesh::Install(BakedTile tile) {
    if (tile.bytes && dtStatusSucceed(mesh->addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        // The mesh owns them now.
        static_cast<void>(tile.bytes.release());
    }
}

void TiledMesh::MarkStale(const Shape& obstacle) {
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
    if (const dtTileRef old = mesh->getTileRefAt(x, z, 0)) mesh->removeTile(old, nullptr, nullptr);
    Install(BakeTile(terrain, obstacles, x, z));
    funnel.Forget();
    flatBounds.clear();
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
    const auto& [low, high] = known->second;
    return point.x < low.x - range || point.x > high.x + range || point.z < low.y - range || point.z > high.y + range;
}

std::optional<Spot> TiledMesh::Nearest(Vector3 point, Vector3 reach, const dtQueryFilter& filter) const {
    // Detour visits every tile within reach, also those beyond the mesh.
    const physics::Bounds wanted{point - reach, point + reach};
    if (!IsFinite(point + reach) || !wanted.Meets(terrain.bounds)) return std::nullopt;
    reach = glm::min(reach, glm::max(glm::abs(point - terrain.bounds.low), glm::abs(point - terrain.bounds.high)));
    Spot spot{};
    query->findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

std::optional<Spot> TiledMesh::Snap(Vector3 point, const dtQueryFilter& filter) const {
    constexpr float kClose = 1;
    constexpr Vector3 kFar{5, 6, 5};
    const auto close = Nearest(point, Vector3(kClose), filter);
    if (close && Distance(close->point, point) <= kClose) return close;
    // A large polygon's bounds may be in reach while the polygon itself is not.
    const auto far = Nearest(point, kFar, filter);
    return far && Distance(far->point, point) <= Length(kFar) ? far : std::nullopt;
}

Vector3 TiledMesh::OnGround(Vector3 point) const {
    constexpr float kAbove = 0.6f, kBelow = 1;
    const auto hit = Physics::Raycast(point + kUp * kAbove, kDown, kAbove + kBelow, layers);
    return hit && !hit->collider->isTrigger ? hit->point : point;
}

}  // namespace navigation

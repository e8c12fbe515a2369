#pragma once

// For this folder's sources only.

#include <DetourAlloc.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace navigation {

constexpr float kCellSize = 0.25f;
constexpr int kCellsPerTile = 96;
constexpr float kTileSize = kCellSize * kCellsPerTile;
/// Whatever lies this near to a tile shapes it.
constexpr float kTileMargin = 1.5f;

/// The flags of the mesh's polygons.
constexpr unsigned short kOpenGround = 1;
constexpr unsigned short kUnderObstacle = 2;

struct Link {
    Vector3 start;
    Vector3 end;
    bool bothWays;
};

/// What the mesh is made from. Tiles can be baked from it on any thread.
struct Terrain {
    std::vector<physics::Shape> solids;
    /// Of each solid.
    std::vector<physics::Bounds> extents;
    std::vector<Link> links;
    physics::Bounds bounds;
};

struct BakedTile {
    struct Free {
        void operator()(unsigned char* bytes) const { dtFree(bytes); }
    };
    /// Empty for a tile without walkable ground.
    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
};

/// Tiles are counted from the low corner of the terrain's bounds. The obstacles are upright boxes.
BakedTile BakeTile(const Terrain& terrain, std::span<const physics::Shape> obstacles, int x, int z);

}  // namespace navigation

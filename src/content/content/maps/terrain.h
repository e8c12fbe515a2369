#pragma once

#include <array>
#include <deque>
#include <vector>

#include "content/maps/tile.h"

namespace content {

constexpr float kCellSize = 3;
constexpr float kStoreyHeight = 3.6f;

/// One square of a plan. Its sides are north, east, south and west; side `s` runs from corner `s` to the next.
struct Cell {
    /// The two ends of a side.
    struct Edge {
        Vector3 from, to;

        Vector3 Middle() const { return (from + to) / 2.f; }
        Vector3 Outward() const { return Normalized(Cross(to - from, kUp)); }
    };

    int column = 0, row = 0;
    const Tile* tile = nullptr;
    /// A door: no wall, fence or rail closes its sides.
    bool isOpen = false;
    /// As the plan gives it.
    float height = 0;
    /// Of what one stands on, or of the top of rock or a building. Clockwise from the north-west.
    std::array<Vector3, 4> corners;
    /// Its index in `Terrain::Houses`, or -1.
    int house = -1;

    Vector3 Center() const { return (corners[0] + corners[2]) / 2.f; }
    Edge Side(int side) const { return {corners[side % 4], corners[(side + 1) % 4]}; }
    /// The side that faces a neighbour's side `side`, with its ends in that one's order.
    Edge Facing(int side) const { return {corners[(side + 3) % 4], corners[(side + 2) % 4]}; }
    /// The ceiling over a point, or over an edge, of the floor.
    Vector3 Above(Vector3 floor) const {
        return {floor.x, tile->ceiling + (tile->hasLevelCeiling ? 0 : floor.y), floor.z};
    }
    Edge Above(Edge floor) const { return {Above(floor.from), Above(floor.to)}; }
    float CeilingHeight() const { return Above(kUp * height).y; }
    std::uint32_t Seed(int salt) const;
};

/// A rectangle of cells under one roof.
struct House {
    const Tile* tile;
    /// At the height of the eaves.
    Bounds outline;
    std::uint32_t seed;
};

/// The lie of a map's land, worked out from its legend, plan and heights. The plan's top is north, which is +Z.
class Terrain {
public:
    explicit Terrain(const DataNode& file);
    Terrain(const Terrain&) = delete;
    Terrain& operator=(const Terrain&) = delete;

    const std::vector<Cell>& Cells() const { return cells; }
    const std::vector<House>& Houses() const { return houses; }
    const std::deque<Tile>& Tiles() const { return tiles; }
    /// Around all corners.
    const Bounds& Extent() const { return extent; }

    // Null outside the plan.
    const Cell* At(int column, int row) const;
    const Cell* At(Vector3 place) const;
    const Cell* Neighbour(const Cell& cell, int side) const;
    /// The cells that meet at a corner of `cell`, each at the index by which it knows that corner.
    std::array<const Cell*, 4> Around(const Cell& cell, int corner) const;

    /// The place at a column and row, which are whole at the centre of a cell. It is on the ground, the water or the
    /// roof, and at `outsideHeight` outside the plan.
    Vector3 Locate(Vector2 planned, float outsideHeight = 0) const;
    /// The same for a place in the world.
    Vector3 Grounded(Vector3 place, float outsideHeight = 0) const;
    /// A place in the world as the map's file would name it.
    std::string Describe(Vector3 place) const;
    /// A corner where the plan has it, at no height.
    Vector3 Foot(const Cell& cell, int corner) const;

private:
    void ReadPlan(const DataNode& file);
    void ReadHeights(const DataNode& file);
    void ShapeSlope(Cell& cell, const DataNode& plan);
    void ShapeSoftCorner(Cell& cell, int corner);
    void ShapeRockCorner(Cell& cell, int corner);
    void RaiseHouse(const Cell& northWest);
    Vector3 Unwarped(Vector2 planned) const;

    std::deque<Tile> tiles;
    int columns = 0, rows = 0;
    std::vector<Cell> cells;
    std::vector<House> houses;
    Bounds extent;
};

}  // namespace content

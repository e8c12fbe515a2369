/*
 * Turns a map's legend, plan and heights into a grid of cells with four shaped corners each, and
 * gathers roofed cells into houses. The constructor does all of it: it reads the tiles, then the
 * plan, whose cells point at them, then the heights, and at last runs its passes over the corners.
 * Each cell holds its own copy of a corner that it shares, so the passes for soft ground and rock
 * work from all the cells that meet there, which gives cells of one sort the same result. The
 * const methods then answer questions about the finished land.
 */
#include "content/maps/terrain.h"

#include <fmt/format.h>

#include <cctype>

#include "content/maps/kit/chance.h"
#include "content/maps/kit/script_line.h"

namespace content {
namespace {

/// Pooled bodies are parked at the world's origin, which from here lies beyond any camera's reach.
constexpr Vector3 kSouthWestCell{700, 0, 700};
// A character's place in this list is its height in steps: "a" is 10 steps, or 5, and "Z" is 61
// steps, or 30.5. Case matters here.
constexpr std::string_view kHeightDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr float kHeightStep = 0.5f;

// Indexed by side, from north clockwise. Rows count from the top of the plan, so north is row -1.
constexpr int kSideColumns[] = {0, 1, 0, -1};
constexpr int kSideRows[] = {-1, 0, 1, 0};
// Indexed by corner, clockwise from the north-west, in columns and rows. `y` grows southwards
// here, against the world's Z, which is why `Inward` turns the sign of `x` alone.
constexpr Vector2 kCornerOffsets[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

constexpr float kWaterDepth = 1.4f;
/// Ground that is this close in height to a floor flows into it; further off, a retaining wall parts them.
constexpr float kFlowsIntoFloor = 1.3f;
/// The same for ground that nobody walks on, which may be steep.
constexpr float kHeapFlowsIntoFloor = 6;
constexpr float kGroundBumps = 0.12f;
constexpr float kCornerStray = 0.3f;
constexpr float kRockLean = 0.9f;
constexpr float kLeastRockRise = 3.5f;
constexpr float kRoofThickness = 0.45f;

std::vector<std::string> ReadGrid(const DataNode& text) {
    const auto lines = Split(text.Text(), '\n');
    if (lines.empty()) text.Fail("the grid is empty");
    for (std::size_t row = 0; row < lines.size(); ++row) {
        if (lines[row].size() != lines[0].size()) text.Fail(fmt::format("row {} is not as long as row 0", row));
    }
    return lines;
}

/// The direction from a cell's corner towards its centre, a cell long on both axes.
Vector3 Inward(int corner) { return Vector3(-kCornerOffsets[corner].x, 0, kCornerOffsets[corner].y) * (2 * kCellSize); }

// Skips the places outside the plan, which are null. No value means that no cell counted, which
// lets a caller try a wider predicate.
template <class Predicate>
std::optional<float> MeanHeight(const std::array<const Cell*, 4>& cells, Predicate counts) {
    float sum = 0, count = 0;
    for (const Cell* cell : cells) {
        if (cell && counts(*cell->tile)) sum += cell->height, ++count;
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

// Weighs the corners' heights by the areas that `place` cuts off opposite them, seen from above;
// the height of `place` plays no part. Dividing by the whole area cancels the winding.
std::optional<float> HeightInTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 place) {
    const auto area = [](Vector3 p, Vector3 q, Vector3 r) { return Cross(q - p, r - p).y; };
    const Vector3 shares = Vector3(area(place, b, c), area(a, place, c), area(a, b, place)) / area(a, b, c);
    // The small tolerance keeps a place on an edge from slipping between two triangles. The test
    // is negated so that NaN, as a triangle without area gives, is refused too.
    if (!(std::min({shares.x, shares.y, shares.z}) >= -0.001f)) return std::nullopt;
    return Dot(shares, {a.y, b.y, c.y});
}

// A building has a roof whatever its ceiling. Anything else needs a ceiling, and a roof that isn't
// bare.
bool HasRoof(const Tile& tile) {
    return tile.kind == Tile::Kind::Building || (tile.ceiling > 0 && tile.roof != Tile::Roof::Bare);
}

}  // namespace

std::uint32_t Cell::Seed(int salt) const { return Scramble(column, row, salt); }

// Cells and houses keep pointers into `tiles`, so the legend must be complete before the plan is
// read, and `tiles` must not change afterwards.
Terrain::Terrain(const DataNode& file) {
    for (const DataNode& entry : file["legend"].Items()) tiles.push_back(ReadTile(entry));
    ReadPlan(file);
    ReadHeights(file);

    // Each pass builds on the corners that those before it have settled.
    const auto forCorners = [this](auto applies, auto shape) {
        for (Cell& cell : cells) {
            for (int corner = 0; applies(*cell.tile) && corner < 4; ++corner) shape(cell, corner);
        }
    };
    // Settles where each corner stands on the map. Of the later passes only the one for rock moves
    // a corner sideways.
    forCorners([](const Tile&) { return true; },
               [this](Cell& cell, int corner) { cell.corners[corner] = Foot(cell, corner) + kUp * cell.height; });
    // Slopes come before soft ground, which may take its height from a slope's corner.
    for (Cell& cell : cells) {
        if (cell.tile->IsSloped()) ShapeSlope(cell, file["plan"]);
    }
    forCorners([](const Tile& tile) { return tile.IsSoft(); },
               [this](Cell& cell, int corner) { ShapeSoftCorner(cell, corner); });
    // Rock must clear the ground beside it, so it waits until the soft corners are final.
    forCorners([](const Tile& tile) { return tile.kind == Tile::Kind::Rock; },
               [this](Cell& cell, int corner) { ShapeRockCorner(cell, corner); });
    // Cells are stored row by row from the north-west, so the first one without a house is the
    // north-west corner of a new one. A house claims only this cell and later ones, so its corners
    // are already raised when the extent takes them in.
    for (const Cell& cell : cells) {
        if (cell.house < 0 && HasRoof(*cell.tile)) RaiseHouse(cell);
        for (const Vector3& corner : cell.corners) extent.Add(corner);
    }
}

void Terrain::ReadPlan(const DataNode& file) {
    const auto lines = ReadGrid(file["plan"]);
    rows = static_cast<int>(lines.size());
    columns = static_cast<int>(lines[0].size());
    const auto find = [this](int symbol) {
        const auto found = std::ranges::find(tiles, static_cast<char>(symbol), &Tile::symbol);
        return found == tiles.end() ? nullptr : &*found;
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Unsigned, because `std::tolower` is undefined for negative values other than EOF.
            const unsigned char symbol = lines[row][column];
            Cell cell{.column = column, .row = row, .tile = find(symbol)};
            // A capital that the legend lacks is its small letter with a door: "F" becomes an open
            // "f". If the legend has an "F" of its own, that one wins and the cell is not open.
            if (!cell.tile) cell.tile = find(std::tolower(symbol)), cell.isOpen = true;
            if (!cell.tile) {
                file["plan"].Fail(
                    fmt::format("the legend lacks '{}' (column {}, row {})", lines[row][column], column, row));
            }
            // Row by row, the order on which `At` and `RaiseHouse` base their index.
            cells.push_back(cell);
        }
    }
}

void Terrain::ReadHeights(const DataNode& file) {
    const DataNode& text = file["heights"];
    const auto lines = ReadGrid(text);
    if (std::ssize(lines) != rows || std::ssize(lines[0]) != columns)
        text.Fail("the heights and the plan differ in size");
    const float base = file.NumberOr("base_height", 0);
    for (Cell& cell : cells) {
        const auto digit = kHeightDigits.find(lines[cell.row][cell.column]);
        if (digit == kHeightDigits.npos)
            text.Fail(fmt::format("no height at column {}, row {}", cell.column, cell.row));
        // With a base of -2, the digit "b" (11 steps) and a lift of 0.5, the height is -2 + 5.5 +
        // 0.5 = 4.
        cell.height = base + digit * kHeightStep + cell.tile->lift;
        // The bed of water hangs from the water level, which is absolute. The plan of heights must
        // still hold a valid digit here, but it has no effect.
        if (cell.tile->kind == Tile::Kind::Water) cell.height = cell.tile->waterLevel - kWaterDepth;
    }
}

// Spreads the climb evenly over a run of cells with the same tile. Each cell finds both ends of
// the run for itself, so the result does not depend on the order in which the run is visited.
void Terrain::ShapeSlope(Cell& cell, const DataNode& plan) {
    struct Landing {
        float height;
        int distance;
    };
    const auto landing = [&](int side) {
        const Cell* next = Neighbour(cell, side);
        int distance = 0;
        // Walks over the rest of the run; `distance` counts its cells between this one and the
        // landing.
        for (; next && next->tile == cell.tile; ++distance) next = Neighbour(*next, side);
        if (!next || !next->tile->IsWalkable()) {
            plan.Fail(fmt::format("the slope at column {}, row {} leads nowhere", cell.column, cell.row));
        }
        return Landing{next->height, distance};
    };
    const int uphill = cell.tile->uphill;
    const Landing high = landing(uphill), low = landing(uphill + 2);
    for (int corner = 0; corner < 4; ++corner) {
        // Side `uphill` runs from corner `uphill` to the next, so the first two corners of the
        // loop are the upper edge. For three cells that climb from 0 to 3, the middle one has a
        // distance of 1 both ways: its lower edge is at 1/3 of the climb, or 1, and its upper edge
        // at 2/3, or 2.
        const float climbed = low.distance + (corner < 2 ? 1 : 0);
        cell.corners[(uphill + corner) % 4].y =
            Lerp(low.height, high.height, climbed / (low.distance + 1 + high.distance));
    }
    // The height from the plan gives way to the middle of the slope, which is what `CeilingHeight`
    // and the search for a house's street read.
    cell.height = cell.Center().y;
}

void Terrain::ShapeSoftCorner(Cell& cell, int corner) {
    const auto around = Around(cell, corner);
    // Ground that is walked on keeps its shape, so banks and drops fall within the cells beside it.
    auto mean = MeanHeight(around, [](const Tile& tile) { return tile.IsSoft() && tile.IsWalkable(); });
    // Next comes blocked ground, then water. The last attempt always finds something, since the
    // cell itself is soft. Two walkable cells at 2 beside two of water at -1 give 2, not 0.5.
    if (!mean) mean = MeanHeight(around, [](const Tile& tile) { return tile.kind == Tile::Kind::Ground; });
    if (!mean) mean = MeanHeight(around, [](const Tile& tile) { return tile.IsSoft(); });

    Vector3& point = cell.corners[corner];
    // The jitter is keyed by the corner's position, so all soft cells around it get the same bump.
    point.y = *mean + kGroundBumps * Jitter(RoundToInt(point.x), RoundToInt(point.z)).y;
    const bool isHeap = std::ranges::none_of(around, [](const Cell* other) {
        return other && other->tile->IsSoft() && (other->tile->IsWalkable() || other->tile->water);
    });
    // Shrinks with each match, so the nearest floor wins. With a mean of 2, floors at 3 and 1.5
    // leave the corner at 1.5 exactly, without a bump; a floor at 3.5 is beyond the limit unless
    // this is a heap.
    float nearest = isHeap ? kHeapFlowsIntoFloor : kFlowsIntoFloor;
    for (int known = 0; known < 4; ++known) {
        const Cell* other = around[known];
        if (!other || other->tile->IsSoft() || other->tile->IsSolid()) continue;
        const float floor = other->corners[known].y;
        if (std::abs(floor - *mean) < nearest) nearest = std::abs(floor - *mean), point.y = floor;
    }
}

// Shapes the top of the rock. Only the rock's own copy of the corner leans; the cells beside it
// keep theirs where it was.
void Terrain::ShapeRockCorner(Cell& cell, int corner) {
    const auto around = Around(cell, corner);
    Vector3 inward(0);
    float top = 0, rocks = 0, least = std::numeric_limits<float>::lowest();
    for (int known = 0; known < 4; ++known) {
        const Cell* other = around[known];
        if (!other) continue;
        if (other->tile->kind == Tile::Kind::Rock) {
            inward += Inward(known);
            top += other->height + other->tile->rise;
            ++rocks;
        } else if (!other->tile->IsSolid()) {
            // The top must clear both the floor and the ceiling of each open cell here. A floor at
            // 4 with a ceiling 3 above it asks for max(7.5, 9) = 9. Without open cells the limit
            // stays at the lowest float and does nothing.
            least = std::max({least, other->corners[known].y + kLeastRockRise, other->CeilingHeight() + 2});
        }
    }
    Vector3& point = cell.corners[corner];
    const float swell =
        Swell(point.x / 10, point.z / 10) - 0.5f + 0.15f * Jitter(RoundToInt(point.x), RoundToInt(point.z)).y;
    point += Normalized(inward) * kRockLean;
    // `rocks` is at least 1, as the cell counts itself. Corners with rock all round get an extra
    // 1.2, so a massif is higher inside than at its rim.
    point.y = std::max(least, top / rocks + swell * 3.5f + (rocks == 4 ? 1.2f : 0));
}

// Claims a rectangle of cells that starts at `northWest` and makes a house of it. What is left of
// an irregular block goes to later calls.
void Terrain::RaiseHouse(const Cell& northWest) {
    const Tile& tile = *northWest.tile;
    const bool isBuilding = tile.kind == Tile::Kind::Building;
    const std::uint32_t seed = northWest.Seed(0);
    const auto belongs = [&](int column, int row) {
        const Cell* cell = At(column, row);
        if (!cell || cell->house >= 0 || !HasRoof(*cell->tile) || cell->tile->zone != tile.zone) return false;
        return isBuilding || std::abs(cell->CeilingHeight() - northWest.CeilingHeight()) < 0.3f;
    };
    // A house takes `split` cells or one fewer, and the last cell of a block as well, which could not stand alone.
    const auto reach = [&](int salt, const auto& goesOn) {
        // Without a split the limit is more than any run in the plan can reach. With a limit of 4,
        // a run of 5 becomes one house of 5, while a run of 6 gives 4 and leaves 2.
        const int most = tile.split > 0 ? tile.split - static_cast<int>(Scramble(seed, salt) % 2) : columns + rows;
        int count = 1;
        while (goesOn(count) && (count < most || !goesOn(count + 1))) ++count;
        return count;
    };
    const int width = reach(1, [&](int offset) { return belongs(northWest.column + offset, northWest.row); });
    // A row joins only if it belongs over the whole width, which keeps the house a rectangle.
    const int depth = reach(2, [&](int offset) {
        for (int i = 0; i < width; ++i) {
            if (!belongs(northWest.column + i, northWest.row + offset)) return false;
        }
        return true;
    });

    std::vector<Cell*> members;
    float street = northWest.height;
    for (int i = 0; i < width * depth; ++i) {
        members.push_back(&cells[(northWest.row + i / width) * columns + northWest.column + i % width]);
        for (int side = 0; side < 4; ++side) {
            const Cell* next = Neighbour(*members.back(), side);
            // Storeys are counted from the highest walkable ground beside the house, so that on a
            // hillside none of them is buried on the upper side.
            if (next && next->tile->IsWalkable()) street = std::max(street, next->height);
        }
    }
    // From 2 to 4 storeys the remainder is taken by 3, giving 2, 3 or 4. The divisor stays
    // positive because `SetStoreys` refuses a range that runs backwards.
    const int storeys = tile.leastStoreys + Scramble(seed, 3) % (tile.mostStoreys - tile.leastStoreys + 1);
    // A street at 2, three storeys and no rise give 2 + 10.8 + 0.45 = 13.25. For a bare building,
    // `rise` is the height in the world itself.
    float eaves = street + storeys * kStoreyHeight + kRoofThickness + tile.rise;
    if (tile.roof == Tile::Roof::Bare) eaves = tile.rise;
    if (!isBuilding) eaves = northWest.CeilingHeight() + kRoofThickness;

    House house{&tile, {}, seed};
    for (Cell* member : members) {
        // The index that the house will have once it is pushed below.
        member->house = static_cast<int>(houses.size());
        for (Vector3& corner : member->corners) {
            house.outline.Add({corner.x, eaves, corner.z});
            // The top of a building becomes its ground, so `Grounded` puts things on its roof.
            // Under other roofs the floor stays.
            if (isBuilding) corner.y = eaves;
        }
    }
    houses.push_back(house);
}

const Cell* Terrain::At(int column, int row) const {
    // The column needs its own check: one too many would otherwise land in the next row.
    return column < 0 || column >= columns || row < 0 || row >= rows ? nullptr : &cells[row * columns + column];
}

const Cell* Terrain::At(Vector3 place) const {
    const Vector3 steps = (place - kSouthWestCell) / kCellSize;
    // Undoes `Unwarped`. In a plan of 10 rows, x = 704 and z = 700 give column 1 and row 9.
    return At(RoundToInt(steps.x), rows - 1 - RoundToInt(steps.z));
}

const Cell* Terrain::Neighbour(const Cell& cell, int side) const {
    // `side` may run past 3, as in `uphill + 2`, but must not be negative.
    return At(cell.column + kSideColumns[side % 4], cell.row + kSideRows[side % 4]);
}

std::array<const Cell*, 4> Terrain::Around(const Cell& cell, int corner) const {
    std::array<const Cell*, 4> around;
    for (int known = 0; known < 4; ++known) {
        const Vector2 shift = kCornerOffsets[corner] - kCornerOffsets[known];
        // For the south-east corner of column 4, row 4, index 0 is the cell at column 5, row 5,
        // whose north-west corner it is, and index 2 is the cell itself. All four cells get the
        // same array for the corner they share.
        around[known] = At(cell.column + static_cast<int>(shift.x), cell.row + static_cast<int>(shift.y));
    }
    return around;
}

Vector3 Terrain::Unwarped(Vector2 planned) const {
    return kSouthWestCell + Vector3(planned.x, 0, rows - 1 - planned.y) * kCellSize;
}

Vector3 Terrain::Foot(const Cell& cell, int corner) const {
    const Vector3 foot = Unwarped(Vector2(cell.column, cell.row) + kCornerOffsets[corner]);
    const auto around = Around(cell, corner);
    const auto isNatural = [](const Cell* other) {
        return other && (other->tile->IsSoft() || other->tile->kind == Tile::Kind::Rock) && other->tile->edge.empty();
    };
    // One floor, building, edged tile or place outside the plan is enough to keep the corner on
    // the grid, so built things stay straight.
    if (!std::ranges::all_of(around, isNatural)) return foot;

    // Moving the corner into a cell that is unlike the other three turns a staircase outline into a diagonal.
    Vector3 warp = Flat(Jitter(RoundToInt(foot.x), RoundToInt(foot.z))) * kCornerStray;
    for (int odd = 0; odd < 4; ++odd) {
        // Tiles are compared by address, so two entries of the legend differ even if they read the
        // same.
        const auto tile = [&](int step) { return around[(odd + step) % 4]->tile; };
        if (tile(0) != tile(1) && tile(1) == tile(2) && tile(2) == tile(3)) warp += Inward(odd) * 0.22f;
    }
    return foot + warp;
}

Vector3 Terrain::Locate(Vector2 planned, float outsideHeight) const {
    return Grounded(Unwarped(planned), outsideHeight);
}

std::string Terrain::Describe(Vector3 place) const {
    const Vector3 steps = (place - Unwarped({0, 0})) / kCellSize;
    // Z falls as rows rise, hence the sign: 6 east and 3 south of the first cell's centre is [2.0,
    // 1.0].
    return fmt::format("[{:.1f}, {:.1f}] at height {:.1f}", steps.x, -steps.z, place.y);
}

Vector3 Terrain::Grounded(Vector3 place, float outsideHeight) const {
    const Cell* home = At(place);
    if (!home) return {place.x, outsideHeight, place.z};
    // Stands if none of the triangles below holds the place.
    place.y = home->Center().y;
    // Warped corners may leave the place to a neighbour. The cell itself is asked first.
    for (int i = 0; i < 9; ++i) {
        // Both offsets start at 0 and wrap round: the cell, then east and west of it, then the row
        // to the south, then the one to the north.
        const Cell* cell = At(home->column + (i + 1) % 3 - 1, home->row + (i / 3 + 1) % 3 - 1);
        if (!cell) continue;
        const auto& [a, b, c, d] = cell->corners;
        // The cell is split from north-west to south-east, the diagonal whose middle is `Center`.
        auto height = HeightInTriangle(a, b, c, place);
        if (!height) height = HeightInTriangle(a, c, d, place);
        if (!height) continue;
        // A bank that rises above the water keeps its own height.
        place.y = cell->tile->kind == Tile::Kind::Water ? std::max(*height, cell->tile->waterLevel) : *height;
        break;
    }
    return place;
}

}  // namespace content
